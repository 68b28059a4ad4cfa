// The radio emulator as a child process (of a test or the benchmark), on a pseudo-terminal of its own,
// with its log, its saved image and the terminal's path in a temporary folder.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// Gives a test one emulator per object: the constructor makes a private folder, Start spawns the
// program there and polls for the file with its terminal path, and Stop asks it to end and
// collects its exit code. The log and the saved image are read back from that folder, so they must
// be fetched before the destructor deletes it.
extern char** environ;

class EmulatorProcess {
  public:
    EmulatorProcess() {
        // mkdtemp overwrites the six X in the string's own buffer, so tmpl then holds the real
        // folder name. On failure dir_ stays empty and the destructor removes nothing.
        std::string tmpl = (std::filesystem::temp_directory_path() / "radio-emulator-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
    }
    ~EmulatorProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        // The child is gone by now, so nothing writes into the folder during removal. The
        // error_code form keeps a file error from throwing out of a destructor.
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    // The emulator is built beside the test programs and the benchmark.
    static std::string BinaryPath() {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "radio-emulator").string();
    }
    std::filesystem::path Dir() const { return dir_; }
    std::string LogPath() const { return (dir_ / "exchanges.log").string(); }
    std::string SavePath() const { return (dir_ / "radio.bin").string(); }

    // Starts the emulator with args (its own log, saved image and a time limit are added) and waits for
    // the terminal's path.
    bool Start(const std::vector<std::string>& args, std::string& error, int maxSeconds = 300,
               std::string binary = BinaryPath()) {
        if (::access(binary.c_str(), X_OK) != 0) {
            error = "no emulator at " + binary + " (build the radio-emulator target)";
            return false;
        }
        const std::string pathFile = (dir_ / "slave-path").string();
        std::vector<std::string> all = {binary,     "--path-file",   pathFile,
                                        "--log",    LogPath(),       "--save",
                                        SavePath(), "--max-seconds", std::to_string(maxSeconds)};
        // The caller's options come last, so a repeated one wins: "--max-seconds 20" here replaces
        // the 300. A second --path-file would leave the loop below waiting for a file that never
        // appears.
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of all, which must not change until the spawn is
        // done.
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        int rc = ::posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid_ = -1;
            error = "cannot start " + binary;
            return false;
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            // The emulator renames the finished file into place, so an opened file already holds
            // its line.
            std::ifstream in(pathFile);
            if (in && std::getline(in, slavePath_) && !slavePath_.empty()) return true;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // This is the raw wait status, not the exit code: exit code 2 shows as 512.
                error = "the emulator ended at once, status " + std::to_string(status);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The child may still be running; pid_ keeps it, so Stop or the destructor can end it.
        error = "the emulator gave no terminal path";
        return false;
    }
    const std::string& SlavePath() const { return slavePath_; }
    bool Running() { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

    // SIGTERM, then the exit status (-1 when it had to be killed).
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        // The emulator saves its image after the signal, and these five seconds leave it time for
        // that.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return -1;
    }

    std::string LogText() const { return ReadAll(LogPath()); }
    // The file is written only when the emulator ends, so call Stop first. A missing file gives an
    // empty vector.
    std::vector<uint8_t> SavedImage() const {
        std::string s = ReadAll(SavePath());
        return std::vector<uint8_t>(s.begin(), s.end());
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    std::string slavePath_;
};
