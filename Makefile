# `make run` and `make test` do all the set-up: missing packages, configure, build.
# `make test` is everything CI checks (scripts/full-test.sh); `make check` the quick part,
# the ordinary tests of the ordinary build.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DRUVIMO_WERROR=ON
endif
# Where `make install` puts the program; DESTDIR stages the whole tree under another folder.
PREFIX ?= /usr/local
CMAKE_FLAGS += -DCMAKE_INSTALL_PREFIX=$(PREFIX)

.PHONY: run test check build deps clean install uninstall screenshot deb

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Warnings are errors in every run of `make test`, as in CI.
test: deps
	@BUILD="$(BUILD)" SANITIZE_BUILD="$(SANITIZE_BUILD)" JOBS="$(JOBS)" \
	  FUZZ_SECONDS="$(FUZZ_SECONDS)" CMAKE_FLAGS="$(CMAKE_FLAGS) -DRUVIMO_WERROR=ON" \
	  scripts/full-test.sh

check: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "ruvimo: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it from a desktop session." >&2; \
	  exit 1; \
	fi
	@$(BUILD)/ruvimo

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# The Debian package, from a build of its own with prefix /usr, into $(DEB_BUILD)/.
deb: deps
	@cmake -S . -B $(DEB_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=/usr \
	  -DRUVIMO_BENCH=OFF >/dev/null
	@cmake --build $(DEB_BUILD) -j $(JOBS) --target deb_contents
	@cd $(DEB_BUILD) && cpack -G DEB

# Removes what the last `make install` put in place, as listed in its manifest (which
# leaves DESTDIR out: give the same DESTDIR again).
uninstall:
	@if [ ! -f $(BUILD)/install_manifest.txt ]; then \
	  echo "ruvimo: nothing to uninstall ($(BUILD)/install_manifest.txt is missing)" >&2; \
	  exit 1; \
	fi
	@sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt | xargs -d '\n' -r rm -fv

# The README's screenshot, made by the end-to-end scene that draws it.
screenshot: build
	@cd $(BUILD) && ctest --output-on-failure -R '^E2eScreenshot\.'
	@mkdir -p docs && cp $(BUILD)/tests/e2e/screenshot.png docs/screenshot.png
	@echo "docs/screenshot.png updated"

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD) $(DEB_BUILD)
