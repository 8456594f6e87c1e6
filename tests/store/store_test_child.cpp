// A process that works on a births file until it is done or killed, for the crash and
// concurrency tests. It reports each committed change on standard output, one line each:
//   save DB FIRST COUNT    adds births FIRST, FIRST+1, ...; prints "saved K ID" after each
//   import DB FILE.csv     reads the file, prints "ready", imports it, prints "done"
//   add DB TAG COUNT       adds COUNT births tagged TAG as fast as it can
//   edit DB ID FIELD COUNT sets FIELD (place or notes) of birth ID to "FIELD 1" ... "FIELD COUNT"
//                          one change after the other
//   open DB                prints "notice TEXT", "count N" and "add TEXT" (the error of an add)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "numbered_births.h"
#include "store/birth_csv.h"
#include "store/birth_store.h"
#include "store/store_error.h"

namespace {

using namespace kalvero::store;

int Save(BirthStore& store, int first, int count) {
    for (int k = first; k < first + count; ++k) {
        const BirthRecord saved = store.Add(NumberedBirth(k));
        std::printf("saved %d %lld\n", k, static_cast<long long>(saved.id));
        std::fflush(stdout);
    }
    return 0;
}

int Import(BirthStore& store, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<BirthRecord> births = ParseBirthsCsv(text);
    std::puts("ready");
    std::fflush(stdout);
    store.AddAll(births);
    std::puts("done");
    std::fflush(stdout);
    return 0;
}

int Add(BirthStore& store, const std::string& tag, int count) {
    for (int k = 0; k < count; ++k) {
        store.Add(NumberedBirth(k, tag));
    }
    return 0;
}

int Edit(BirthStore& store, std::int64_t id, const std::string& field, int count) {
    for (int k = 1; k <= count; ++k) {
        const std::string value = field + " " + std::to_string(k);
        store.Modify(id, [&](BirthRecord& birth) {
            (field == "place" ? birth.place : birth.notes) = value;
        });
    }
    return 0;
}

int Open(BirthStore& store) {
    std::printf("notice %s\ncount %lld\n", store.Notice().c_str(),
                static_cast<long long>(store.Count()));
    try {
        store.Add(NumberedBirth(0));
        std::puts("add saved");
    } catch (const EStoreError& error) {
        std::printf("add %s\n", error.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: store_test_child save|import|add|edit|open DB ...\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    try {
        const ManualUtcClock clock(1767323045006, 1);
        BirthStore store(argv[2], clock);
        if (mode == "save" && argc == 5) {
            return Save(store, std::stoi(argv[3]), std::stoi(argv[4]));
        }
        if (mode == "edit" && argc == 6) {
            return Edit(store, std::stoll(argv[3]), argv[4], std::stoi(argv[5]));
        }
        if (mode == "open") {
            return Open(store);
        }
        if (mode == "import" && argc == 4) {
            return Import(store, argv[3]);
        }
        if (mode == "add" && argc == 5) {
            return Add(store, argv[3], std::stoi(argv[4]));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 2;
}
