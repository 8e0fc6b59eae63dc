// Start-up: the time from starting a program to the X server's first
// MapNotify of a top-level window of it, the game against a bare Qt window
// with the same kinds of controls, in English and in German. The harness
// listens on the root window of the display in DISPLAY for SubstructureNotify,
// starts the program, takes the time when the map arrives and ends the
// program. One run is one iteration, timed by hand; the repetitions, run in
// random interleaving, give each program's fastest and median run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Ratios.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds MapTimeout{20};

// The desktop languages the programs start in.
struct TLanguage {
  const char* Code;
  const char* Locale;
  const char* Name;
};
constexpr TLanguage Languages[] = {{"en", "en_US.UTF-8", "English"}, {"de", "de_DE.UTF-8", "German"}};

struct XcbFree {
  void operator()(void* reply) const { std::free(reply); }
};

// The display's root window, watched for its children's maps.
class TMapWatch {
public:
  TMapWatch() : Connection(xcb_connect(nullptr, &Screen)) {
    if (xcb_connection_has_error(Connection)) return;
    Root = FindRoot();
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
    Drain();
  }
  ~TMapWatch() { xcb_disconnect(Connection); }
  TMapWatch(const TMapWatch&) = delete;
  TMapWatch& operator=(const TMapWatch&) = delete;

  bool Open() const { return !xcb_connection_has_error(Connection); }

  // Waits for the first map of a window of the root that a window manager
  // would manage (not override-redirect); false at the deadline.
  bool WaitForMap(Clock::time_point deadline) {
    for (;;) {
      while (xcb_generic_event_t* raw = xcb_poll_for_event(Connection)) {
        const std::unique_ptr<xcb_generic_event_t, XcbFree> event(raw);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(raw);
        if (map->event == Root && !map->override_redirect) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || xcb_connection_has_error(Connection)) return false;
      pollfd ready{xcb_get_file_descriptor(Connection), POLLIN, 0};
      poll(&ready, 1, static_cast<int>(left.count()));
    }
  }

  // Forgets what the server reported so far, after a round trip, so that the
  // end of one program's windows is not read as part of the next run.
  void Drain() {
    std::free(xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) std::free(event);
  }

private:
  xcb_window_t FindRoot() const {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
    for (int i = 0; i < Screen; ++i) xcb_screen_next(&screens);
    return screens.data->root;
  }

  int Screen = 0;
  xcb_connection_t* Connection;
  xcb_window_t Root = 0;
};

// The environment of the harness with the desktop's language set as a
// desktop sets it: LANGUAGE and the locale, such as de and de_DE.UTF-8.
std::vector<std::string> LanguageEnvironment(const std::string& language, const std::string& locale) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "LANGUAGE" && name != "LANG" && name != "LC_ALL" && name != "LC_MESSAGES") variables.push_back(entry);
  }
  variables.push_back("LANGUAGE=" + language);
  variables.push_back("LANG=" + locale);
  return variables;
}

// Starts program with its output to /dev/null; 0 if it cannot start.
pid_t Start(const char* program, std::vector<std::string>& environment) {
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : pid;
}

void End(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// One start of the program: its time to the first map, or why there is none.
struct TStart {
  double Seconds = 0;
  const char* Failure = nullptr;
};

TStart StartOnce(TMapWatch& watch, const char* program, std::vector<std::string>& environment) {
  if (!watch.Open()) return {0, "no X display to watch (DISPLAY), or it went away"};
  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(program, environment);
  if (pid == 0) return {0, "the program does not start"};
  const bool mapped = watch.WaitForMap(start + MapTimeout);
  const Clock::time_point mappedAt = Clock::now();
  End(pid);
  watch.Drain();
  if (!mapped) return {0, "the program mapped no window in time"};
  return {std::chrono::duration<double>(mappedAt - start).count(), nullptr};
}

// A failed run is reported once its one iteration is over: Google Benchmark
// 1.7 stops on a repetition that ends with fewer iterations than the others.
void TimeStartUp(benchmark::State& state, const char* program, const std::string& language,
                 const std::string& locale) {
  TMapWatch watch;
  std::vector<std::string> environment = LanguageEnvironment(language, locale);
  const char* failure = nullptr;
  for (auto _ : state) {
    const TStart run = StartOnce(watch, program, environment);
    failure = run.Failure;
    state.SetIterationTime(run.Seconds);
  }
  if (failure) state.SkipWithError(failure);
}

}  // namespace

void AddStartupBenchmarks(TBenchmarks& benchmarks) {
  for (const TLanguage& language : Languages) {
    const std::string game = std::string("Startup/Brovik7/") + language.Code;
    const std::string bare = std::string("Startup/BareWindow/") + language.Code;
    for (const auto& [name, program] : {std::pair{game, BROVIK7_PROGRAM}, std::pair{bare, BARE_WINDOW_PROGRAM}}) {
      benchmarks.AddTimedRun(name, [program = program, language](benchmark::State& state) {
        TimeStartUp(state, program, language.Code, language.Locale);
      });
    }
    benchmarks.Compare({std::string("Start-up, ") + language.Name, game, bare, 1.10, true, true});
  }
}
