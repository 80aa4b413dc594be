#pragma once

// Where this build's sources and outputs lie, for tests that read checked-in files or start built
// programs. Kept out of compile flags so the objects of every checkout hash alike in the compiler cache.
namespace testsupport {

const char* sourceDir();
const char* binaryDir();

}  // namespace testsupport
