// The whole vortella-render process writing the default sweep (w1 from 10 to 10,5) as an
// animated GIF at 688 x 414: wall time, the file's size and the process's peak memory, for
// 101 frames and for ten times as many (the memory must not grow with the frame count).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void BM_SweepGifProcess(benchmark::State &state)
{
    const std::string frames = std::to_string(state.range(0));
    char folder[] = "/tmp/vortella-sweepgif-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string output = std::string(folder) + "/sweep.gif";
    std::vector<std::string> args = {VORTELLA_RENDER, "--size",   "688x414", "--sweep",
                                     "w1=10:10,5",    "--frames", frames,    output};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    long peakKb = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("vortella-render did not start");
            break;
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vortella-render failed");
            break;
        }
        peakKb = usage.ru_maxrss;
    }
    struct stat st
    {
    };
    ::stat(output.c_str(), &st);
    state.counters["gif_bytes"] = double(st.st_size);
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
    std::remove(output.c_str());
    ::rmdir(folder);
}

}  // namespace

BENCHMARK(BM_SweepGifProcess)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
