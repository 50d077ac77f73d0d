// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a search over large files that are in the page cache: only brings every byte of
// the files a list names to the processor, on as many threads as the machine has cores, and
// searches nothing. "read" copies each file into a 128 KiB buffer, as the engine reads; "map"
// maps each file and looks for a byte that is in none of them, as a search that maps files does
// at best. Prints the seconds from the first file opened to the last one closed.
//
//     read_floor LIST-FILE read|map [THREADS]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t Piece = 128 * 1024;

// Bytes of the file seen; what the look found is added so that no compiler drops the look.
size_t readWhole(int fd, char* buffer) {
    size_t seen = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, Piece);
        if (n <= 0)
            return seen;
        seen += static_cast<size_t>(n) + (std::memchr(buffer, 0x01, 1) != nullptr);
    }
}

size_t mapWhole(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0)
        return 0;
    const size_t size = static_cast<size_t>(st.st_size);
    void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (start == MAP_FAILED)
        return 0;
    ::madvise(start, size, MADV_SEQUENTIAL);
    // A control byte that no text of the corpora holds: the look goes over every byte.
    const bool found = std::memchr(start, 0x01, size) != nullptr;
    ::munmap(start, size);
    return size + found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[2], "read") != 0 && std::strcmp(argv[2], "map") != 0)) {
        std::fprintf(stderr, "usage: %s LIST-FILE read|map [THREADS]\n", argv[0]);
        return 2;
    }
    std::vector<std::string> paths;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            paths.push_back(line);
    const bool map = std::strcmp(argv[2], "map") == 0;
    const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3]))
                                      : std::max(1u, std::thread::hardware_concurrency());

    std::atomic<size_t> next{0};
    std::atomic<size_t> total{0};
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            const auto buffer = std::make_unique_for_overwrite<char[]>(Piece);
            size_t seen = 0;
            for (size_t i; (i = next.fetch_add(1)) < paths.size();) {
                const int fd = ::open(paths[i].c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                seen += map ? mapWhole(fd) : readWhole(fd, buffer.get());
                ::close(fd);
            }
            total += seen;
        });
    for (auto& worker : workers)
        worker.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("%.4f s %zu bytes %u threads %s\n", took.count(), total.load(), threads, argv[2]);
    return 0;
}
