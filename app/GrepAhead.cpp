#include "app/GrepAhead.h"

#include <algorithm>
#include <chrono>

#include "app/GrepPaths.h"
#include "framework/core/FileNames.h"
#include "textlib/grep/Grep.h"
#include "textlib/grep/TxtFile.h"

namespace {

// Files a worker may search before the caller has taken the ones before them: enough to keep
// the workers busy while the caller lists a file of many hits, few enough that the hits held
// stay small beside the page they go to.
constexpr std::size_t kMostAhead = 64;
// A worker that had to stop resumes once this many files have been taken: a wake-up (a thread
// switch) per file taken would cost more than the files' search.
constexpr std::size_t kRefill = kMostAhead / 2;
constexpr int kMostWorkers = 4;
// How often a caller waiting for a file runs its idle step.
constexpr auto kIdleStep = std::chrono::milliseconds(20);

}  // namespace

int TGrepAhead::Workers(std::size_t files) {
    if (files < 2) return 0;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostWorkers);
}

TGrepAhead::TGrepAhead(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings, int workers)
    : FFiles(files), FSettings(settings), FFolder(ExpandFileName(settings.Folder)), FHits(files.size()) {
    // The engines are made here, on the caller's thread: setting a pattern reads the
    // dictionaries the caller's engine shares with them.
    for (int i = 0; i < workers; ++i) {
        auto copy = std::make_unique<TGrep>();
        copy->ListOfFuzzyCharDic() = engine.ListOfFuzzyCharDic();
        copy->ListOfSynonymDic() = engine.ListOfSynonymDic();
        copy->SetUseFuzzyCharDic(engine.UseFuzzyCharDic());
        copy->SetUseSynonymDic(engine.UseSynonymDic());
        copy->SetRegExp(engine.RegExp());
        FEngines.push_back(std::move(copy));
    }
    // A thread that cannot be started must not leave the ones already running unjoined.
    try {
        for (const std::unique_ptr<TGrep>& copy : FEngines) FThreads.emplace_back([this, &copy] { Work(*copy); });
    } catch (...) {
        StopWorkers();
        throw;
    }
}

TGrepAhead::~TGrepAhead() { StopWorkers(); }

void TGrepAhead::StopWorkers() {
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FStop = true;
    }
    FTaken.notify_all();
    for (std::thread& thread : FThreads) thread.join();
}

void TGrepAhead::Work(TGrep& engine) {
    // A grep being given up stops at the worker's next block or line.
    engine.OnProcessMessages = [this, &engine] {
        if (FStop) engine.Cancel = true;
    };
    for (;;) {
        std::size_t index;
        {
            std::unique_lock<std::mutex> lock(FLock);
            if (FNext < FFiles.size() && FNext >= FTakenCount + kMostAhead) {
                ++FBlocked;
                FTaken.wait(lock, [this] { return FStop || FNext + kRefill <= FTakenCount + kMostAhead; });
                --FBlocked;
            }
            if (FStop || FNext >= FFiles.size()) return;
            index = FNext++;
        }
        auto hits = std::make_unique<TFileHits>(Search(engine, index));
        bool awaited;
        {
            const std::lock_guard<std::mutex> lock(FLock);
            if (FStop) return;
            FHits[index] = std::move(hits);
            awaited = FAwaited == index;
        }
        if (awaited) FReady.notify_one();
    }
}

TGrepAhead::TFileHits TGrepAhead::Search(TGrep& engine, std::size_t index) {
    TFileHits hits;
    const std::string relativePath = RelativeFullPath(ExpandFileName(FFiles[index]), FFolder);
    std::string line;
    engine.OnMatch = [&](TGrep&, const RE_LineInfo_t& hit) {
        if (!PutListedHit(line, relativePath, hit, FSettings, !hits.Ends.empty())) return;
        hits.Text += line;
        hits.Ends.push_back(hits.Text.size());
    };
    try {
        engine.GrepProc(FFiles[index]);
    } catch (const EFileNotFound&) {
        // An unreadable file (locked, or gone since the walk) costs only its own hits.
    } catch (...) {
        hits.Failure = std::current_exception();
    }
    engine.OnMatch = nullptr;
    return hits;
}

TGrepAhead::TFileHits TGrepAhead::Take(std::size_t index, const std::function<void()>& idle) {
    std::unique_lock<std::mutex> lock(FLock);
    while (!FHits[index]) {
        FAwaited = index;
        const bool ready = FReady.wait_for(lock, kIdleStep, [&] { return FHits[index] != nullptr; });
        FAwaited = kNone;
        if (ready) break;
        lock.unlock();
        idle();
        lock.lock();
    }
    TFileHits hits = std::move(*FHits[index]);
    FHits[index].reset();
    FTakenCount = index + 1;
    const bool refill = FBlocked > 0 && FNext + kRefill <= FTakenCount + kMostAhead;
    lock.unlock();
    if (refill) FTaken.notify_all();
    return hits;
}
