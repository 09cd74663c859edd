# The two entry points of the project: `make run` and `make test`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean format

deps:
	@tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@$(BUILD_DIR)/app/trelvok

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

format:
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	@rm -rf build
