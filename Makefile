# `make run` and `make test` do everything on a fresh Debian 12 machine.
BUILD   := build
NATIVE  := $(BUILD)/native
WINDOWS := $(BUILD)/windows
JOBS    := $(shell nproc)

# One locale for every user: sort orders, and the code pages Wine takes from it, are then the same.
export LC_ALL := C.UTF-8

# Wine: a prefix of our own under build/, quiet, without the Mono and Gecko prompts.
export WINEPREFIX       ?= $(abspath $(BUILD))/wineprefix
export WINEDEBUG        ?= -all
export WINEDLLOVERRIDES ?= mscoree,mshtml=

.PHONY: all run test bootstrap native windows wineprefix test-native test-windows test-dist dist fuzz fuzz-platform bench bench-windows pictures clean

all: native windows

bootstrap:
	@tools/bootstrap

native: bootstrap
	@cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAXTRIM_SANITIZE=ON >/dev/null
	@cmake --build $(NATIVE) -j $(JOBS)

# The cross build, configured; `windows` builds all of it, `run` the weight tool alone.
WINDOWS_CONFIGURE := cmake -S . -B $(WINDOWS) -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/i686-w64-mingw32.cmake >/dev/null

windows: bootstrap
	@$(WINDOWS_CONFIGURE)
	@cmake --build $(WINDOWS) -j $(JOBS)

test-native: native
	ctest --test-dir $(NATIVE) --output-on-failure -j $(JOBS)

test-windows: windows wineprefix
	ctest --test-dir $(WINDOWS) --output-on-failure -j $(JOBS)

# The Windows build first, then its tests and the package's checks beside the native build: the
# Wine tests wait on their servers more than they work, and the two builds at once would only
# share the processors. Each part's output shows whole when the part ends.
test:
	@$(MAKE) --no-print-directory -j2 --output-sync=target windows wineprefix
	@$(MAKE) --no-print-directory -j3 --keep-going --output-sync=target test-native test-windows test-dist

# The shared prefix and the template that every other prefix is copied from.
wineprefix: bootstrap
	@tools/wine-prefix

# The package as it is installed, and its zip.
dist: windows
	@tools/make-dist $(WINDOWS) dist

test-dist: dist
	@tools/check-dist dist
	@tools/check-reproducible dist

run: bootstrap
	@$(WINDOWS_CONFIGURE)
	@cmake --build $(WINDOWS) -j $(JOBS) --target paxtrim
	@tools/run-paxtrim $(WINDOWS) $(BUILD)/run

# Bounded fuzzing of the Aircraft.cfg reader and editor (clang's libFuzzer).
FUZZ_SECONDS ?= 60
fuzz: bootstrap
	@cmake -S . -B $(BUILD)/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAXTRIM_SANITIZE=OFF \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DPAXTRIM_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)/fuzz -j $(JOBS) --target ini_fuzzer
	@mkdir -p $(BUILD)/fuzz/corpus
	cd $(BUILD)/fuzz && ./weight_tool/ini/ini_fuzzer -max_total_time=$(FUZZ_SECONDS) -jobs=$(JOBS) -workers=$(JOBS) \
	  -artifact_prefix=./ corpus $(CURDIR)/weight_tool/ini/fuzz/corpus
	@echo "Fuzzed for $(FUZZ_SECONDS) s; new inputs in $(BUILD)/fuzz/corpus, any crash in $(BUILD)/fuzz/crash-*"

# Generated Aircraft.cfg files read and saved by us and read by the platform's reader under Wine.
fuzz-platform: windows wineprefix
	PAXTRIM_PLATFORM_FUZZ_SECONDS=$(FUZZ_SECONDS) wine $(WINDOWS)/weight_tool/aircraft_file/platform_reader_test.exe \
	  --gtest_filter=PlatformReader.Fuzz*


bench: bootstrap
	@cmake -S . -B $(BUILD)/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAXTRIM_SANITIZE=OFF >/dev/null
	@cmake --build $(BUILD)/bench -j $(JOBS) --target aircraft_file_bench gaugehost_bench
	$(BUILD)/bench/weight_tool/aircraft_file/aircraft_file_bench
	$(BUILD)/bench/gauges/host/gaugehost_bench

# The Windows save beside a durable atomic save of the same file, under Wine.
bench-windows: windows wineprefix
	@cmake --build $(WINDOWS) -j $(JOBS) --target save_bench
	wine $(WINDOWS)/weight_tool/aircraft_file/save_bench.exe

# Redraws all committed artwork (weight tool pictures, gauge bitmaps); commit the result.
pictures: native
	@cmake --build $(NATIVE) --target pictures

clean:
	rm -rf $(BUILD) dist
