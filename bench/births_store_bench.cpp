// The births file with a practice of 10,000 births: opening it and listing every birth, a
// search as the user types, and saving one birth.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numbered_births.h"
#include "store/birth_store.h"
#include "temp_folder.h"

namespace {

using namespace kalvero::store;

constexpr int kBirths = 10000;
constexpr std::int64_t kSomeMoment = 1767323045006;  // 2026-01-02T03:04:05.006Z

const char* const kSurnames[] = {"Smith",  "García", "Müller", "Rossi",  "Kowalski",
                                 "Nguyen", "Haddad", "Okafor", "Tanaka", "Silva"};

// A temporary births file holding 10,000 births with short realistic notes.
class Practice {
  public:
    Practice() {
        BirthStore store(Path(), clock_);
        std::vector<BirthRecord> births;
        for (int k = 0; k < kBirths; ++k) {
            BirthRecord birth = NumberedBirth(k);
            birth.name = "Client " + std::to_string(k) + " " + kSurnames[k % 10];
            birth.notes = "first seen " + std::to_string(2000 + k % 25) + ", referred by " +
                          kSurnames[(k / 10) % 10];
            births.push_back(std::move(birth));
        }
        store.AddAll(births);
    }
    std::string Path() const { return folder_.File("births.sqlite"); }
    const UtcClock& Clock() const { return clock_; }

  private:
    TempFolder folder_;
    ManualUtcClock clock_{kSomeMoment, 1};
};

// Opening the file and filling the births list, as the window does.
// One practice for the benchmarks that only read, made once: filling it takes longer than
// they run.
const Practice& ReadOnlyPractice() {
    static const Practice practice;
    return practice;
}

void OpenAndListTenThousand(benchmark::State& state) {
    const Practice& practice = ReadOnlyPractice();
    for (auto _ : state) {
        const BirthStore store(practice.Path(), practice.Clock());
        const std::vector<BirthSummary> births = store.ListSummaries();
        benchmark::DoNotOptimize(births.data());
        if (births.size() != kBirths) {
            state.SkipWithError("wrong count");
        }
    }
}
BENCHMARK(OpenAndListTenThousand)->Unit(benchmark::kMillisecond);

// Every field of every birth, as an export or `births list --format json` reads them.
void OpenAndReadEveryFieldOfTenThousand(benchmark::State& state) {
    const Practice& practice = ReadOnlyPractice();
    for (auto _ : state) {
        const BirthStore store(practice.Path(), practice.Clock());
        const std::vector<BirthRecord> births = store.List();
        benchmark::DoNotOptimize(births.data());
    }
}
BENCHMARK(OpenAndReadEveryFieldOfTenThousand)->Unit(benchmark::kMillisecond);

// "Client 12" as typed: matches Client 12, 120-129 and 1200-1299 (111 births).
void SearchAsYouTypeInTenThousand(benchmark::State& state) {
    const Practice& practice = ReadOnlyPractice();
    const BirthStore store(practice.Path(), practice.Clock());
    for (auto _ : state) {
        const std::vector<BirthSummary> found = store.ListSummaries({"client 12 "});
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(SearchAsYouTypeInTenThousand)->Unit(benchmark::kMillisecond);

// "Kowalski": a surname shared by a tenth of the practice (1,000 births) in names and notes.
void SearchCommonNameInTenThousand(benchmark::State& state) {
    const Practice& practice = ReadOnlyPractice();
    const BirthStore store(practice.Path(), practice.Clock());
    for (auto _ : state) {
        const std::vector<BirthSummary> found = store.ListSummaries({"kowalski"});
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(SearchCommonNameInTenThousand)->Unit(benchmark::kMillisecond);

void SaveOneBirth(benchmark::State& state) {
    const Practice practice;
    BirthStore store(practice.Path(), practice.Clock());
    int k = kBirths;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Add(NumberedBirth(k++)).id);
    }
}
BENCHMARK(SaveOneBirth)->Unit(benchmark::kMillisecond);

}  // namespace
