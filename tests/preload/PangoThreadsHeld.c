// Test preload: keeps each of Pango's font-sort threads alive after its sort, until the process
// ends (at most a few seconds), and aborts when a font map is shut down while one of those threads
// still holds it. A test run under it shows whether text laid out just before a thread or the
// process ends leaves the font map to Pango's threads.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <glib-object.h>
#include <pango/pangofc-fontmap.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
static int ending = 0;
static int held = 0;

static struct timespec secondsFromNow(int seconds) {
  struct timespec at;
  clock_gettime(CLOCK_REALTIME, &at);
  at.tv_sec += seconds;
  return at;
}

FcFontSet* FcFontSetSort(FcConfig* config, FcFontSet** sets, int nsets, FcPattern* p, FcBool trim, FcCharSet** csp,
                         FcResult* result) {
  typedef FcFontSet* (*Sort)(FcConfig*, FcFontSet**, int, FcPattern*, FcBool, FcCharSet**, FcResult*);
  static Sort real;
  if (!real) real = (Sort)dlsym(RTLD_NEXT, "FcFontSetSort");
  FcFontSet* sorted = real(config, sets, nsets, p, trim, csp, result);
  // A caller that needs the sorted fonts waits for them; the deadline keeps it from waiting for ever.
  const struct timespec deadline = secondsFromNow(3);
  pthread_mutex_lock(&lock);
  ++held;
  while (!ending && pthread_cond_timedwait(&changed, &lock, &deadline) == 0) {
  }
  --held;
  pthread_cond_broadcast(&changed);
  pthread_mutex_unlock(&lock);
  return sorted;
}

void pango_fc_font_map_shutdown(PangoFcFontMap* map) {
  typedef void (*Shutdown)(PangoFcFontMap*);
  static Shutdown real;
  if (!real) real = (Shutdown)dlsym(RTLD_NEXT, "pango_fc_font_map_shutdown");
  // From the map's own finalisation the count is already zero; any other holder is a sort thread.
  if (G_OBJECT(map)->ref_count > 1) {
    fprintf(stderr, "a font map was shut down while %u others still held it\n", G_OBJECT(map)->ref_count - 1);
    abort();
  }
  real(map);
}

// Runs after the thread-local destructors of the exiting thread: the held threads finish now,
// while the process still exists, so whatever they do last with the font map happens.
__attribute__((destructor)) static void releaseHeldThreads(void) {
  const struct timespec deadline = secondsFromNow(3);
  pthread_mutex_lock(&lock);
  ending = 1;
  pthread_cond_broadcast(&changed);
  while (held > 0 && pthread_cond_timedwait(&changed, &lock, &deadline) == 0) {
  }
  pthread_mutex_unlock(&lock);
}
