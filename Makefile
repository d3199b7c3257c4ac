# Thin front for CMake: `make run` builds and starts tarvik, `make test` builds and runs every
# test, `make install` puts tarvik into $(PREFIX)/bin.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# Only warnings, errors and the notes of this project's own CMake files; no line per finished
# target, so that a build with nothing to do prints nothing.
CONFIGURE = cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	-DCMAKE_TARGET_MESSAGES=OFF --log-level=NOTICE
# Inside an outer `make -jN` the build shares its job slots (the recipes that run it start with
# `+`, so that the slots are passed on); alone it uses every core. MFLAGS holds the flags alone,
# without variable overrides such as PREFIX=...
BUILD_JOBS = $(if $(filter -j%,$(MFLAGS)),,-j $(JOBS))
BUILD_TARGETS = cmake --build $(BUILD) $(BUILD_JOBS) -- --no-print-directory -s
CMAKE_FILES = $(wildcard CMakeLists.txt */CMakeLists.txt) console/version.h.in

.PHONY: run test install tarvik clean

run: tarvik
	@./$(BUILD)/console/tarvik

tarvik: $(BUILD)/Makefile
	@+$(BUILD_TARGETS) tarvik

# A failed configure leaves a cache but no build system, or one older than the cache: both are
# configured again. The tests are asked for only where GoogleTest is found, whatever an earlier
# `make test` left in the cache, so that tarvik builds without them.
$(BUILD)/Makefile: $(wildcard $(BUILD)/CMakeCache.txt) $(CMAKE_FILES)
	$(CONFIGURE) -DTARVIK_TESTS=AUTO

test:
	.ci/packages test
	$(CONFIGURE) -DTARVIK_TESTS=ON
	+$(BUILD_TARGETS)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

# CMake's list of installed files is not kept: written by `sudo make install`, it would belong to
# root and stop the user's next install.
install: tarvik
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'
	@rm -f $(BUILD)/install_manifest.txt

# Every build folder, also those of the sanitizer and fuzzing runs in .ci/run.
clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
