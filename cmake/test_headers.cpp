// Compiles GoogleTest's headers once, for every test program of the build to reuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
