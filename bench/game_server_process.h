#pragma once
// The game-server program for the server benchmarks: started on free loopback
// ports (GAME_SERVER names another build of it), its output discarded, and read
// from /proc while it runs: memory and processor time.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> extra = {}) {
    const char* path = std::getenv("GAME_SERVER");
    const std::string program = path ? path : BUILD_DIR "/tools/game-server";
    std::vector<std::string> args{program, "--port", "0", "--cloud-port", "0", "--seconds", "3600"};
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
      close(out[0]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    if (std::fscanf(lines, "game-server kit=%d cloud=%d", &kit_port_, &cloud_port_) != 2) kit_port_ = 0;
    std::fclose(lines);
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int kitPort() const { return kit_port_; }
  int cloudPort() const { return cloud_port_; }
  // A line of /proc/<pid>/status in kB ("VmHWM" is the peak).
  long StatusKb(const std::string& key) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
  }
  // Processor seconds the server has used, user and system.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i >= 14) ticks += std::atof(field.c_str());
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  bool alive() const { return kill(pid_, 0) == 0; }

 private:
  pid_t pid_ = -1;
  int kit_port_ = 0;
  int cloud_port_ = 0;
};

// A player record whose unique id is the letter and number given.
inline std::string Record(char kind, int number) {
  char uniq[16];
  std::snprintf(uniq, sizeof uniq, "%c%07d", kind, number % 10000000);
  return std::string(uniq) + "1500" "000000000000" "1" "0000" "ENG" "100" + std::string(63, ' ');
}

inline void RaiseFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}
