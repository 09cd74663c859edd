# The two entry points of the project: `make run` and `make test`.
#   make run      installs what the game needs, builds only the game, starts it
#   make test     installs everything else too, builds everything, runs CTest
#   make fuzz     the WAV reader's one-minute fuzzing run
#   make package  the Debian package, in build/<preset>/
#   make install  installs into PREFIX (default /usr/local; DESTDIR works too),
#                 the program stripped of its debugging information, in
#                 folders open to all users whatever the umask
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build deps deps-run deps-package configure configure-run configure-package \
	fuzz package install clean format

deps-run:
	@tools/install-deps.sh run

deps-package:
	@tools/install-deps.sh package

deps:
	@tools/install-deps.sh test

# A first `make run` or `make package` configures without the test suite, so
# that it needs no test packages; once the tests are configured, they stay so.
define configure_without_tests
	@if [ -f $(BUILD_DIR)/CMakeCache.txt ]; then cmake --preset $(PRESET) >/dev/null; \
	else cmake --preset $(PRESET) -DTRELVOK_BUILD_TESTS=OFF >/dev/null; fi
endef

configure-run: deps-run
	$(configure_without_tests)

configure-package: deps-package
	$(configure_without_tests)

configure: deps
	@cmake --preset $(PRESET) -DTRELVOK_BUILD_TESTS=ON >/dev/null

run: configure-run
	@cmake --build --preset $(PRESET) -j $(JOBS) --target trelvok
	@$(BUILD_DIR)/app/trelvok

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

fuzz: build
	@cmake --build --preset $(PRESET) --target fuzz

package: configure-package
	@cmake --build --preset $(PRESET) -j $(JOBS) --target trelvok
	@cd $(BUILD_DIR) && cpack -G DEB

install: configure-run
	@cmake --build --preset $(PRESET) -j $(JOBS) --target trelvok
	@umask 022 && cmake --install $(BUILD_DIR) --prefix $(PREFIX) --strip

format:
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

clean:
	@rm -rf build
