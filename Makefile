# `make run` and `make test` do all the set-up: missing packages, configure, build.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DRUVIMO_WERROR=ON
endif

.PHONY: run test build deps clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

run: build
	@if [ -z "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "ruvimo: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it from a desktop session." >&2; \
	  exit 1; \
	fi
	@$(BUILD)/ruvimo

clean:
	@rm -rf $(BUILD)
