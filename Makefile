# Thin front for CMake: `make run` builds and starts tarvik, `make test` builds and runs every
# test, `make install` puts tarvik into $(PREFIX)/bin.
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

# Only warnings, errors and the notes of this project's own CMake files; no line per finished
# target, so that a build with nothing to do prints nothing.
CONFIGURE = cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	-DCMAKE_TARGET_MESSAGES=OFF --log-level=NOTICE
BUILD_TARGETS = cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory -s

.PHONY: run test install tarvik clean

run: tarvik
	@./$(BUILD)/console/tarvik

tarvik: $(BUILD)/CMakeCache.txt
	@$(BUILD_TARGETS) tarvik

$(BUILD)/CMakeCache.txt:
	$(CONFIGURE)

test:
	.ci/packages test
	$(CONFIGURE) -DTARVIK_TESTS=ON
	$(BUILD_TARGETS)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

install: tarvik
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'

clean:
	rm -rf $(BUILD)
