#pragma once
// The headless program's in-app browser fetches the pages it opens over the application's own HTTP
// engine, so a headless run shows a page's title and words as the window shows the page. Installed
// by the program's `main` only: tests keep an engine that waits for them. Main thread only.

void installHeadlessPageLoader();
