// Fixture and helpers for tests that run windows: the layer started headless and reset around
// every test, harness failures reported, and the picture of a printed PDF page read back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Registers a class of `proc` (white background, double clicks) and creates a window of it.
HWND CreateTestWindow(const char* className, WNDPROC proc, int width, int height,
                      DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
// A child control with its id, visible.
HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int width,
                 int height, int id);

// The first image of a PDF file written by the layer's printer: width, height and RGB bytes.
bool ReadPdfImage(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb);
// A fresh private folder under /tmp, removed by the fixture after the test.
std::string TestFolder();
