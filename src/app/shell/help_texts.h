#pragma once

#include <QString>

class QWidget;

namespace kalvero::app {

// The user's guide as Markdown, built into the program (empty if it was not).
QString UserGuideMarkdown();

// The About box's text: the program's name and version, its licence and its credits.
QString AboutText();

// Opens the user's guide in a window of its own, beside the parent; returns that window.
QWidget* ShowUserGuide(QWidget* parent);

}  // namespace kalvero::app
