// What the picture fuzz targets share: the program started headless once (as ruvimo-dump
// starts it) on a folder of its own, holding the one file each input is written to.
#pragma once

#include <cstddef>
#include <cstdint>

// Starts the program alone, for a target that hands its input to a reader in memory but
// needs the program around the read.
void StartFuzzProgram();

// Writes the input to the file "fuzz.bin" in the program's folder (c:\, the current
// directory) and answers its name, for a reader's entry point (ReadPcx(name), ...).
const char* FuzzPictureFile(const std::uint8_t* data, std::size_t size);

// The file's entry in the entry table, for LoadPicture.
int FuzzPictureEntry();

// Writes the input to the file name of the program's folder instead (a "thumb" file).
void FuzzFolderFile(const char* name, const std::uint8_t* data, std::size_t size);

// Writes the input as the program's settings file, "ruvimo.ini" in its Windows directory.
void FuzzSettingsFile(const std::uint8_t* data, std::size_t size);
