#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/GrepRun.h"

class TGrep;

// Searches the files of a grep on worker threads, ahead of the caller, each worker with an
// engine of its own set up as the caller's: reading and matching of later files go on while
// the caller lists the hits of earlier ones. The caller takes each file's hit lines in file
// order; a worker never runs more than a few dozen files ahead of it. Only the caller's thread
// pumps messages and sees the caller's cancel flag; a worker is stopped when the object goes.
class TGrepAhead {
public:
    // What one file gave: its hit lines, as the result page lists them, and the failure that
    // ended its search early (none for a file that cannot be read: it is passed over).
    struct TFileHits {
        std::string Text;                // the lines one after another
        std::vector<std::size_t> Ends;   // where each ends in Text
        std::exception_ptr Failure;
    };

    TGrepAhead(TGrep& engine, const std::vector<std::string>& files, const TGrepListSettings& settings, int workers);
    TGrepAhead(const TGrepAhead&) = delete;
    TGrepAhead& operator=(const TGrepAhead&) = delete;
    ~TGrepAhead();

    // The hits of file `index`; files are taken in order, each once. While they are not ready,
    // `idle` runs every few milliseconds (pending messages, cancel); what it throws passes on.
    TFileHits Take(std::size_t index, const std::function<void()>& idle);

    // How many workers a grep over `files` files uses on this machine: none for fewer than two.
    static int Workers(std::size_t files);

private:
    // Stops the workers at their next block or line and waits for them.
    void StopWorkers();
    void Work(TGrep& engine);
    // Searches one file with the worker's engine.
    TFileHits Search(TGrep& engine, std::size_t index);

    const std::vector<std::string>& FFiles;
    const TGrepListSettings& FSettings;
    const std::string FFolder;  // the settings' folder made full once
    std::vector<std::unique_ptr<TGrep>> FEngines;
    std::vector<std::thread> FThreads;

    std::mutex FLock;
    std::condition_variable FTaken;   // a file was taken: workers may go further ahead
    std::condition_variable FReady;   // a file's hits are ready
    std::vector<std::unique_ptr<TFileHits>> FHits;  // by file, until taken
    std::size_t FNext = 0;            // the next file a worker searches
    std::size_t FTakenCount = 0;      // files the caller has taken
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t FAwaited = kNone;     // the file the caller waits for
    int FBlocked = 0;                 // workers waiting for the caller to take files
    std::atomic<bool> FStop = false;  // read by the workers' engines between blocks
};
