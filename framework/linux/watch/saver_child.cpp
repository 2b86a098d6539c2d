/*
 * Runs this executable again as a child process and reports its end through a callback. The state
 * is in globals, so there is at most one child at a time, and a Child of 0 means none. A child
 * that ends by itself is reaped by GLib's child watch in the main loop; StopSaver reaps it
 * directly, and the callback is then not called.
 */
#include "framework/linux/watch/saver_child.h"

#include <glib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/program.h"

namespace fw::watch {
namespace {

GPid Child = 0;
guint ChildWatch = 0;
time_t StartedAt = 0;
std::function<void(int)> OnEnd;

int StatusOf(int waitStatus) {
  // Exit status 3 stays 3; death by SIGTERM, signal 15, gives 143.
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return 1;
}

void OnChildEnded(GPid pid, gint waitStatus, gpointer) {
  g_spawn_close_pid(pid);
  // Cleared before the callback, so that SaverRunning is already false inside it.
  Child = 0;
  ChildWatch = 0;
  if (OnEnd) OnEnd(StatusOf(waitStatus));
}

// In the child before it runs the saver: killed with the watcher, however
// the watcher ends (its display lost included).
void BeforeExec(gpointer) { prctl(PR_SET_PDEATHSIG, SIGTERM); }

time_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec;
}

}  // namespace

bool StartSaver(const char* backendName, std::function<void(int)> onEnd) {
  // With a child already running this succeeds, but the new onEnd is dropped and the first one
  // stays.
  if (Child) return true;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return false;
  self[length] = '\0';
  gchar* argv[] = {self, const_cast<gchar*>("/s"), nullptr};
  // The same display as the watcher's, whatever the saver's own choice
  // would be.
  gchar** environment = g_environ_setenv(g_get_environ(), "ORVALIE_BACKEND", backendName, TRUE);
  GError* error = nullptr;
  // Without DO_NOT_REAP_CHILD, neither the child watch nor StopSaver's waitpid could collect the
  // exit status.
  const bool started = g_spawn_async(nullptr, argv, environment, G_SPAWN_DO_NOT_REAP_CHILD, BeforeExec, nullptr,
                                     &Child, &error);
  g_strfreev(environment);
  if (!started) {
    std::fprintf(stderr, "%s: cannot start the saver: %s\n", ProgramName(), error ? error->message : "unknown");
    g_clear_error(&error);
    Child = 0;
    return false;
  }
  OnEnd = std::move(onEnd);
  StartedAt = Now();
  ChildWatch = g_child_watch_add(Child, OnChildEnded, nullptr);
  return true;
}

bool SaverRunning() { return Child != 0; }

std::uint32_t SaverRunningSeconds() { return Child ? static_cast<std::uint32_t>(Now() - StartedAt) : 0; }

void StopSaver() {
  if (!Child) return;
  // The watch goes first, so that GLib does not compete for the exit status or call OnEnd for a
  // deliberate stop.
  if (ChildWatch) g_source_remove(ChildWatch);
  kill(Child, SIGTERM);
  int waitStatus = 0;
  while (waitpid(Child, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  g_spawn_close_pid(Child);
  Child = 0;
  ChildWatch = 0;
}

}  // namespace fw::watch
