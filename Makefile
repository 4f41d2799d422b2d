# `make run` and `make test` each do the whole set-up: packages, configure, build.
PRESET ?= default
BUILD  := build

.PHONY: run test build deps clean screenshots

run: build
	./$(BUILD)/rulvane

test: build
	QT_QPA_PLATFORM=offscreen ctest --preset $(PRESET) -j2

build: deps $(BUILD)/CMakeCache.txt
	cmake --build --preset $(PRESET) -j2

$(BUILD)/CMakeCache.txt:
	cmake --preset $(PRESET)

deps:
	@scripts/install-deps

clean:
	rm -rf $(BUILD)

# Pictures of every window for the README, rendered without a screen.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/rulvane-screenshots docs
