#pragma once
// Helpers for this folder's tests only.

#include "engine/testing/raw_file.h"
#include "engine/testing/temporary_folder.h"

namespace TavPlugin::Testing {

// A fresh folder for one test, removed with everything in it when the test ends. A test that
// needs several tells them apart by `tag`.
using ScratchFolder = Engine::Testing::TemporaryFolder;

// A file's bytes as they lie on the disk, read and written without the code under test.
using Engine::Testing::RawFile;
using Engine::Testing::WriteRawFile;

}  // namespace TavPlugin::Testing
