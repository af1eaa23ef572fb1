// The list of places as a user meets it, in the real window (Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise):
//   keystroke_to_list  one key typed into Lat, up to the list updated and
//                      painted, once the catalogue is loaded; the median, 95th
//                      percentile and longest of all keystrokes as counters
//   longest_stall      a fresh window, a name typed at one key per 50 ms from
//                      the first letter (which starts the load) until its
//                      list is shown: the longest gap between the ticks of a
//                      1 ms timer, per window
//   catalogue_load     opening the catalogue, on the loading thread
//   first_list         opening the catalogue and the first search, of one
//                      letter: what the first letter typed waits for
//   find               one search of a name as it is typed; the median, 95th
//                      percentile and longest as counters
//   find_written       one search of a text as people write a place: other
//                      names of its country, a qualifier without a comma,
//                      abbreviations; the same counters
//   find_letter        one search of a single letter (the most places)
//   find_pasted        one search of a pasted text: 30,005 characters,
//                      10,000 commas
// Only Catalogue::Load and Find are used, so that the same file measures
// an earlier catalogue of the same interface in the same run.
#include "form1.h"
#include "place_completion.h"
#include "search.h"
#include "suggestion_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names as users type them: accents left out, a region after a comma.
const char *const kNames[] = { "Reykjavik", "sao paulo", "Lewiston, Idaho", "Kathmandu", "tromso" };

struct Window
{
    Form1 form;
    QLineEdit *lat = nullptr;

    Window()
    {
        lat = form.findChild<QLineEdit *>(QStringLiteral("txtLat"));
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
        lat->setFocus();
        lat->clear();
    }
    // Lat's list: made on the first letter.
    bool listShown() const
    {
        const auto *list = form.findChild<SuggestionList *>();
        return list && list->isOpen();
    }
    void hideList() const
    {
        if (auto *list = form.findChild<SuggestionList *>())
            list->close();
    }
    // A key as the keyboard sends it: to the open list if there is one.
    static void type(char key) { QTest::keyClick(static_cast<QWidget *>(nullptr), key); }
};

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const std::size_t at = std::size_t(fraction * double(values.size() - 1) + 0.5);
    return values[at];
}

void SetSpread(benchmark::State &state, const std::vector<double> &ms)
{
    if (ms.empty())
        return;
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}

void keystroke_to_list(benchmark::State &state)
{
    Window window;
    // The first query waits for the load; what follows is measured.
    Window::type('a');
    if (!window.form.findChild<PlaceCompletion *>()->catalogue().Wait())
        qFatal("no catalogue");
    if (!QTest::qWaitFor([&] { return window.listShown(); }))
        qFatal("no list of places");

    std::vector<double> ms;
    std::size_t name = 0, position = 0;
    for (auto _ : state) {
        if (position == 0) {
            window.hideList();
            window.lat->clear();
        }
        const auto start = std::chrono::steady_clock::now();
        Window::type(kNames[name][position]);
        QCoreApplication::processEvents(); // the list painted
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1e3);
        if (!kNames[name][++position]) {
            position = 0;
            name = (name + 1) % std::size(kNames);
        }
    }
    SetSpread(state, ms);
}
BENCHMARK(keystroke_to_list)->UseManualTime()->Unit(benchmark::kMillisecond);

void longest_stall(benchmark::State &state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed(), longest = 0;
        // A 1 ms timer: the longest gap between its ticks is the longest
        // time the loop was busy elsewhere (a zero timer would starve the
        // other timers of the GLib dispatcher).
        QTimer turn;
        turn.setTimerType(Qt::PreciseTimer);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        const char *name = kNames[ms.size() % std::size(kNames)];
        std::size_t position = 0;
        QTimer keys;
        keys.setInterval(50);
        QObject::connect(&keys, &QTimer::timeout, [&] {
            if (name[position])
                Window::type(name[position++]);
            else if (window->listShown())
                loop.quit();
        });
        last = clock.nsecsElapsed();
        turn.start(1);
        keys.start();
        loop.exec();
        state.SetIterationTime(double(longest) * 1e-9);
        ms.push_back(double(longest) * 1e-6);
    }
    SetSpread(state, ms);
}
BENCHMARK(longest_stall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void catalogue_load(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Places::Catalogue::Load());
}
BENCHMARK(catalogue_load)->Unit(benchmark::kMillisecond);

void first_list(benchmark::State &state)
{
    for (auto _ : state) {
        const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Load();
        benchmark::DoNotOptimize(catalogue->Find("r", 20));
    }
}
BENCHMARK(first_list)->Unit(benchmark::kMillisecond);

// Each search timed: its spread as counters.
template<std::size_t N> void FindEach(benchmark::State &state, const char *const (&texts)[N])
{
    const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Load();
    std::vector<double> ms;
    std::size_t text = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(catalogue->Find(texts[text], 20));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ms.push_back(took.count() * 1e3);
        text = (text + 1) % N;
    }
    SetSpread(state, ms);
}

void find(benchmark::State &state)
{
    FindEach(state, kNames);
}
BENCHMARK(find)->Unit(benchmark::kMicrosecond);

void find_written(benchmark::State &state)
{
    const char *const written[]
            = { "new york, ny, usa",        "portland or",  "austin, united states", "roma",
                "mianzhu, deyang, sichuan", "sta cruz, ca", "grand rapids mi",       "kl",
                "utrecht, the netherlands", "san jose ca" };
    FindEach(state, written);
}
BENCHMARK(find_written)->Unit(benchmark::kMicrosecond);

void find_letter(benchmark::State &state)
{
    const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Load();
    const char *const letters[] = { "s", "a", "r", "m", "k" };
    std::size_t letter = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(catalogue->Find(letters[letter], 20));
        letter = (letter + 1) % std::size(letters);
    }
}
BENCHMARK(find_letter)->Unit(benchmark::kMicrosecond);

void find_pasted(benchmark::State &state)
{
    const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Load();
    std::string pasted = "Cambridge";
    for (int i = 0; i < 10'000; ++i)
        pasted += ", ab";
    pasted.resize(30'005, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue->Find(pasted, 20));
}
BENCHMARK(find_pasted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
