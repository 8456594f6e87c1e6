// kalvero-cli births: add, list, show, update, remove, export and import saved births.

#include "cli/births_command.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/births_periods.h"
#include "cli/births_record_options.h"
#include "cli/births_text.h"
#include "cli/subcommand.h"
#include "store/birth_csv.h"
#include "store/birth_json.h"
#include "store/birth_store.h"
#include "store/number_text.h"
#include "store/store_error.h"
#include "store/store_location.h"

namespace kalvero::cli {

namespace {

// Ends at "FIELDS:" because Usage puts kBirthRecordOptionsHelp right after it.
constexpr const char* kBirthsUsage =
    "usage: kalvero-cli births ACTION [OPTIONS]\n"
    "\n"
    "Saved births, kept in one SQLite file: --db PATH, else the KALVERO_DB environment\n"
    "variable, else births.sqlite in the application-data folder.\n"
    "\n"
    "  births add --name TEXT --date Y-M-D --time HH:MM[:SS] [FIELDS]   prints the new id\n"
    "  births list [--search TEXT] [--sort name|changed] [--format text|json|csv]\n"
    "  births show ID [--format text|json]\n"
    "  births update ID [FIELDS]\n"
    "  births remove ID\n"
    "  births export [--format csv|json]\n"
    "  births import FILE.csv    all rows or none; every bad row is reported\n"
    "\n"
    "Every action takes --db PATH. FIELDS:\n";

constexpr const char* kBirthsUsageEnd =
    "\n"
    "CSV files begin with the header row\n"
    "  name,date,time,place,latitude,longitude,zone,lot,sign,notes\n"
    "Errors are written to standard error; the exit code is then 1 (bad input, unknown id)\n"
    "or 2 (bad call).\n";

std::string Usage() {
    return std::string(kBirthsUsage) + kBirthRecordOptionsHelp + kBirthsUsageEnd;
}

// Turns the argument after the action into an id above 0. A missing or malformed one throws
// UsageError, and the actions call this before they open the births file.
std::int64_t BirthId(const std::optional<std::string>& text) {
    if (!text) {
        throw UsageError("the id of a birth is missing");
    }
    std::int64_t id = 0;
    std::istringstream in(*text);
    // The stream fails on a number too large for 64 bits, and eof() refuses "12x". The digit test
    // refuses what the stream itself would take, such as "+5" or a leading space.
    if (!(in >> id) || !in.eof() || id <= 0 ||
        text->find_first_not_of("0123456789") != text->npos) {
        throw UsageError("'" + *text + "' is not the id of a birth");
    }
    return id;
}

// Runs the actions of `births`, one method for each. They share one signature, the options and the
// argument after the action name, so that Actions can bind them alike, and each returns kExitOk or
// throws. The usual path is to check the call first, then open the file, then work on it and write
// the result.
class BirthsAction {
  public:
    BirthsAction(const BirthsContext& context, CommandStreams streams)
        : context_(context), streams_(streams) {}

    // Opens the births file anew for each call. A notice goes to the error stream, which keeps it
    // out of the JSON, CSV or id on the output stream.
    std::unique_ptr<store::BirthStore> Open(const ParsedOptions& options) const {
        return OpenBirthsFile(options, context_.environmentDb, context_.clock, streams_.err);
    }

    int Add(const ParsedOptions& options, const std::optional<std::string>&) const {
        // Called for the check alone; the values reach the record through BirthEdit.
        for (const char* required : {"--name", "--date", "--time"}) {
            RequiredValue(options, required);
        }
        store::BirthRecord birth;
        BirthEdit(options, streams_.err).Apply(birth);
        const auto births = Open(options);
        // The order matters: the rule set is looked up before anything is saved, and it is
        // attached last because that needs the id Add returns.
        CheckRuleSetOption(options, *births);
        const std::int64_t id = births->Add(birth).id;
        NameRuleSet(options, *births, id);
        streams_.out << id << '\n';
        return kExitOk;
    }

    int Update(const ParsedOptions& options, const std::optional<std::string>& id) const {
        const std::int64_t birthId = BirthId(id);
        // Built before the file is opened, so a throw here leaves the file unopened.
        const BirthEdit edit(options, streams_.err);
        const auto births = Open(options);
        CheckRuleSetOption(options, *births);
        births->Modify(birthId, [&](store::BirthRecord& birth) { edit.Apply(birth); });
        NameRuleSet(options, *births, birthId);
        return kExitOk;
    }

    int Remove(const ParsedOptions& options, const std::optional<std::string>& id) const {
        const std::int64_t birthId = BirthId(id);
        Open(options)->Remove(birthId);
        return kExitOk;
    }

    int Show(const ParsedOptions& options, const std::optional<std::string>& id) const {
        const std::int64_t birthId = BirthId(id);
        const std::string format = options.Value("--format", "text");
        if (format != "text" && format != "json") {
            throw UsageError("--format must be text or json, not '" + format + "'");
        }
        // Held by value, since the store opened here is gone after this statement.
        const store::BirthRecord birth = Open(options)->Get(birthId);
        if (format == "json") {
            streams_.out << store::BirthToJson(birth) << '\n';
        } else {
            WriteBirthFields(birth, streams_.out);
        }
        return kExitOk;
    }

    int List(const ParsedOptions& options, const std::optional<std::string>&) const {
        const std::string format = options.Value("--format", "text");
        const std::string sort = options.Value("--sort", "name");
        if (format != "text" && format != "json" && format != "csv") {
            throw UsageError("--format must be text, json or csv, not '" + format + "'");
        }
        if (sort != "name" && sort != "changed") {
            throw UsageError("--sort must be name or changed, not '" + sort + "'");
        }
        const auto births = Open(options)->List(
            {options.Value("--search"),
             sort == "name" ? store::SortOrder::Name : store::SortOrder::LastChange});
        Write(format, births);
        return kExitOk;
    }

    int Export(const ParsedOptions& options, const std::optional<std::string>&) const {
        const std::string format = options.Value("--format", "csv");
        if (format != "csv" && format != "json") {
            throw UsageError("--format must be csv or json, not '" + format + "'");
        }
        // The order is fixed, as `export` offers no --sort.
        Write(format, Open(options)->List({"", store::SortOrder::Name}));
        return kExitOk;
    }

    int Import(const ParsedOptions& options, const std::optional<std::string>& file) const {
        if (!file) {
            throw UsageError("the CSV file to import is missing");
        }
        // With an error code these calls return false on failure instead of throwing, so the
        // message below is what gets reported. A folder is found to exist and is named as no
        // regular file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(*file, error)) {
            throw std::runtime_error("The file '" + *file + "' cannot be imported: " +
                                     (std::filesystem::exists(*file, error)
                                          ? "it is not a regular file"
                                          : "it does not exist"));
        }
        // Binary mode keeps the bytes as they are, line ends included, for the CSV reader.
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            throw std::runtime_error("The file '" + *file + "' cannot be read");
        }
        // The extra parentheses keep this from being read as a function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // The text is complete before the births file is opened.
        const std::size_t count = store::ImportBirthsCsv(*Open(options), text);
        streams_.out << "Imported " << count << (count == 1 ? " birth" : " births") << '\n';
        return kExitOk;
    }

  private:
    // --rules NAME must name a known set before the birth is saved.
    static void CheckRuleSetOption(const ParsedOptions& options, const store::BirthStore& births) {
        if (options.Has("--rules")) {
            births.GetRuleSet(options.Value("--rules"));
        }
    }
    static void NameRuleSet(const ParsedOptions& options, store::BirthStore& births,
                            std::int64_t id) {
        // Without --rules nothing is written here, so `update` then leaves the choice of set
        // alone.
        if (options.Has("--rules")) {
            births.SetBirthRuleSet(id, options.Value("--rules"));
        }
    }

    // Shared by List and Export. A format other than json or csv comes out as text lines, so the
    // callers must refuse unknown names first. Nothing is added after the JSON or CSV text, while
    // Show adds a line end to its one record.
    void Write(const std::string& format, const std::vector<store::BirthRecord>& births) const {
        if (format == "json") {
            streams_.out << store::BirthsToJson(births);
        } else if (format == "csv") {
            streams_.out << store::BirthsToCsv(births);
        } else {
            WriteBirthLines(births, streams_.out);
        }
    }

    // A reference: the context must outlive this object.
    const BirthsContext& context_;
    CommandStreams streams_;
};

// Ties each action name to its method and the options it accepts. The last value, true, stands
// where the method uses the argument after the name: an id, or the file to import. That argument
// can still be missing, which BirthId and Import check.
SubcommandActions Actions(const BirthsAction& runner) {
    const auto bind = [&runner](auto member) { return ActionOf(runner, member); };
    const OptionTable plain = {{"--db", 1}, {"--help", 0}};
    const OptionTable withFormat = {{"--db", 1}, {"--format", 1}, {"--help", 0}};
    return {
        {"add", {bind(&BirthsAction::Add), BirthRecordOptions()}},
        {"update", {bind(&BirthsAction::Update), BirthRecordOptions(), true}},
        {"remove", {bind(&BirthsAction::Remove), plain, true}},
        {"show", {bind(&BirthsAction::Show), withFormat, true}},
        {"list",
         {bind(&BirthsAction::List),
          {{"--db", 1}, {"--format", 1}, {"--search", 1}, {"--sort", 1}, {"--help", 0}}}},
        {"export", {bind(&BirthsAction::Export), withFormat}},
        {"import", {bind(&BirthsAction::Import), plain, true}},
    };
}

}  // namespace

int RunBirthsCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const BirthsContext& context) {
    // The actions are made from this object, so it must live until RunActions returns.
    const BirthsAction runner(context, streams);
    return RunActions("births", args, Actions(runner), Usage(), streams);
}

}  // namespace kalvero::cli
