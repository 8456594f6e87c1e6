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

// The first argument that is neither an option nor an option's value, and the others.
struct SplitArguments {
    std::optional<std::string> positional;
    std::vector<std::string> options;
};

SplitArguments SplitPositional(const std::vector<std::string>& args, const OptionTable& table) {
    SplitArguments split;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto known = table.find(arg);
        if (arg.rfind("--", 0) == 0 || split.positional) {
            split.options.push_back(arg);
            for (int k = 0; known != table.end() && k < known->second && i + 1 < args.size(); ++k) {
                split.options.push_back(args[++i]);
            }
        } else {
            split.positional = arg;
        }
    }
    return split;
}

std::int64_t BirthId(const std::optional<std::string>& text) {
    if (!text) {
        throw UsageError("the id of a birth is missing");
    }
    std::int64_t id = 0;
    std::istringstream in(*text);
    if (!(in >> id) || !in.eof() || id <= 0 ||
        text->find_first_not_of("0123456789") != text->npos) {
        throw UsageError("'" + *text + "' is not the id of a birth");
    }
    return id;
}

class BirthsAction {
  public:
    BirthsAction(const BirthsContext& context, CommandStreams streams)
        : context_(context), streams_(streams) {}

    std::unique_ptr<store::BirthStore> Open(const ParsedOptions& options) const {
        const std::optional<std::string> db =
            options.Has("--db") ? std::optional<std::string>(options.Value("--db")) : std::nullopt;
        auto opened = std::make_unique<store::BirthStore>(
            store::ChooseStorePath(db, context_.environmentDb), context_.clock);
        if (!opened->Notice().empty()) {
            streams_.err << opened->Notice() << '\n';
        }
        return opened;
    }

    int Add(const ParsedOptions& options, const std::optional<std::string>&) const {
        for (const char* required : {"--name", "--date", "--time"}) {
            RequiredValue(options, required);
        }
        store::BirthRecord birth;
        BirthEdit(options, streams_.err).Apply(birth);
        streams_.out << Open(options)->Add(birth).id << '\n';
        return kExitOk;
    }

    int Update(const ParsedOptions& options, const std::optional<std::string>& id) const {
        const std::int64_t birthId = BirthId(id);
        const BirthEdit edit(options, streams_.err);
        Open(options)->Modify(birthId, [&](store::BirthRecord& birth) { edit.Apply(birth); });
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
        Write(format, Open(options)->List({"", store::SortOrder::Name}));
        return kExitOk;
    }

    int Import(const ParsedOptions& options, const std::optional<std::string>& file) const {
        if (!file) {
            throw UsageError("the CSV file to import is missing");
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(*file, error)) {
            throw std::runtime_error("The file '" + *file + "' cannot be imported: " +
                                     (std::filesystem::exists(*file, error)
                                          ? "it is not a regular file"
                                          : "it does not exist"));
        }
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            throw std::runtime_error("The file '" + *file + "' cannot be read");
        }
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const std::size_t count = store::ImportBirthsCsv(*Open(options), text);
        streams_.out << "Imported " << count << (count == 1 ? " birth" : " births") << '\n';
        return kExitOk;
    }

  private:
    void Write(const std::string& format, const std::vector<store::BirthRecord>& births) const {
        if (format == "json") {
            streams_.out << store::BirthsToJson(births);
        } else if (format == "csv") {
            streams_.out << store::BirthsToCsv(births);
        } else {
            WriteBirthLines(births, streams_.out);
        }
    }

    const BirthsContext& context_;
    CommandStreams streams_;
};

using ActionBody = int (BirthsAction::*)(const ParsedOptions&,
                                         const std::optional<std::string>&) const;

struct ActionEntry {
    ActionBody body;
    OptionTable options;
    bool takesArgument = false;  // an id or a file name
};

std::map<std::string, ActionEntry> Actions() {
    const OptionTable plain = {{"--db", 1}, {"--help", 0}};
    const OptionTable withFormat = {{"--db", 1}, {"--format", 1}, {"--help", 0}};
    return {
        {"add", {&BirthsAction::Add, BirthRecordOptions()}},
        {"update", {&BirthsAction::Update, BirthRecordOptions(), true}},
        {"remove", {&BirthsAction::Remove, plain, true}},
        {"show", {&BirthsAction::Show, withFormat, true}},
        {"list",
         {&BirthsAction::List,
          {{"--db", 1}, {"--format", 1}, {"--search", 1}, {"--sort", 1}, {"--help", 0}}}},
        {"export", {&BirthsAction::Export, withFormat}},
        {"import", {&BirthsAction::Import, plain, true}},
    };
}

}  // namespace

int RunBirthsCommand(const std::vector<std::string>& args, CommandStreams streams,
                     const BirthsContext& context) {
    const std::string usage = Usage();
    if (args.empty() || args.front() == "--help" || args.front() == "-h") {
        (args.empty() ? streams.err : streams.out) << usage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const std::map<std::string, ActionEntry> actions = Actions();
    const auto action = actions.find(args.front());
    if (action == actions.end()) {
        streams.err << "births: unknown action '" << args.front() << "'\n\n" << usage;
        return kExitUsage;
    }
    const SplitArguments split = SplitPositional(
        std::vector<std::string>(args.begin() + 1, args.end()), action->second.options);
    const BirthsAction runner(context, streams);
    return RunSubcommand(
        ("births " + args.front()).c_str(), split.options, action->second.options, usage.c_str(),
        streams, [&](const ParsedOptions& options) {
            if (split.positional && !action->second.takesArgument) {
                throw UsageError("unexpected argument '" + *split.positional + "'");
            }
            return (runner.*(action->second.body))(options, split.positional);
        });
}

}  // namespace kalvero::cli
