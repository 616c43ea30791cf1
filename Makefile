# Orvelane: the front-door commands.
#   make run       installs what is missing, builds, starts the program
#   make test      installs what is missing, builds, runs every test headless
#   make bench     builds and runs the benchmarks
#   make package   builds the program and writes its Debian package, $(BUILD)/orvelane_<version>_<arch>.deb
#   make sanitize  builds with AddressSanitizer + UBSan in its own folder and runs every test
#   make fuzz      fuzzes the readers of what a user opens or pastes: the optical bench's diagrams,
#                  the titration's measured points and the séances (libFuzzer, ASan + UBSan)
#   make stress    sends random input to every window for DURATION seconds (600) under the
#                  sanitizers, with a new seed; SEED=... replays a run, EVENTS=... stops after so many

BUILD    ?= build
SANITIZE ?= build-sanitize
FUZZ     ?= build-fuzz
FUZZ_RUNS ?= 1000000
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
DURATION ?= 600
ifeq ($(SEED),)
SEED := $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' \n')
endif

# Debian packages: compiler and build tools, Qt 6 with its French translation, the test and
# benchmark libraries, the fonts the windows use, Xvfb for screenshots under a virtual display, and
# what builds and checks the Debian package (dpkg-dev, the launcher's and the description's
# validators, xprop for the windows' class, man for the manual page), and openbox, the window
# manager under which the tests check how a window is maximised.
PACKAGES = g++ cmake ninja-build make qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev \
           libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2 \
           xvfb xauth dpkg-dev binutils desktop-file-utils appstream x11-utils man-db openbox

# What the fuzz target alone needs: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES = clang libclang-rt-dev

.PHONY: all deps build run test bench package sanitize stress fuzz fuzz-diagram fuzz-measured fuzz-seance clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installation des paquets manquants :$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# ccache, where a developer has installed it, makes rebuilds in several work trees cheap.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache,)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Without a display there is nothing to run: said before anything is installed or built, and as the
# only line (a failing recipe would add make's own English error line after it).
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
NO_DISPLAY := 1
endif
endif

ifdef NO_DISPLAY
run:
	@echo "Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici (DISPLAY et WAYLAND_DISPLAY sont vides)." >&2
else
run: build
	$(BUILD)/src/app/orvelane
endif

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@set -e; for b in $$(cat $(BUILD)/benchmarks.txt); do echo "== $$b"; $$b; done

# Only the program is compiled (not the tests); the package is made from the build folder.
package: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target debian_package

sanitize: deps
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVELANE_SANITIZE=ON -DORVELANE_BENCH=OFF
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The diagram files of the optical bench: every input must get a verdict (refused with a reason, or
# accepted and drawn with finite numbers only), with no crash, leak, undefined behaviour or hang.
FUZZ_SOURCES = src/optics/diagramfile.cpp src/optics/bench.cpp src/optics/rays.cpp src/ui/numbers.cpp

# The measured points of the titration window, from a file or the clipboard: every input gets a
# verdict, with no crash, leak or undefined behaviour, and in time: the reading is linear, so an
# input of MEASURED_FUZZ_MAX_LEN bytes (an eighth of a MiB) taking a second would be eight seconds a
# MiB; -timeout stops the run on such an input.
MEASURED_FUZZ_SOURCES = src/titration/measuredpoints.cpp src/ui/numbers.cpp src/ui/usertext.cpp \
                        src/ui/datatable.cpp
MEASURED_FUZZ_MAX_LEN ?= 131072

fuzz: fuzz-diagram fuzz-measured fuzz-seance

fuzz-diagram:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	mkdir -p $(FUZZ)/corpus $(FUZZ)/seeds
	clang++ -std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	  tests/optics/fuzz/diagram_fuzz.cpp $(FUZZ_SOURCES) -o $(FUZZ)/diagram_fuzz
	clang++ -std=c++20 -O1 -Isrc tests/optics/fuzz/diagram_seeds.cpp $(FUZZ_SOURCES) -o $(FUZZ)/diagram_seeds
	$(FUZZ)/diagram_seeds $(FUZZ)/seeds
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ)/diagram_fuzz -runs=$(FUZZ_RUNS) -max_len=7400 -seed=1 -timeout=10 -print_final_stats=1 \
	  $(FUZZ)/corpus $(FUZZ)/seeds

fuzz-measured:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	mkdir -p $(FUZZ)/measured-corpus $(FUZZ)/measured-seeds
	clang++ -std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
	  tests/titration/fuzz/measuredpoints_fuzz.cpp $(MEASURED_FUZZ_SOURCES) -o $(FUZZ)/measuredpoints_fuzz
	clang++ -std=c++20 -O1 tests/titration/fuzz/measuredpoints_seeds.cpp -o $(FUZZ)/measuredpoints_seeds
	$(FUZZ)/measuredpoints_seeds $(FUZZ)/measured-seeds
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ)/measuredpoints_fuzz -runs=$(FUZZ_RUNS) -max_len=$(MEASURED_FUZZ_MAX_LEN) -seed=1 -timeout=1 \
	  -print_final_stats=1 $(FUZZ)/measured-corpus $(FUZZ)/measured-seeds

# The séance files: every input is refused with a message naming the file, or read into the settings
# of the window it names with every value in its declared range, writing back the same.
QT_CORE = $(shell pkg-config --cflags --libs Qt6Core 2>/dev/null)

fuzz-seance:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"
	mkdir -p $(FUZZ)/seance-corpus $(FUZZ)/seance-seeds
	clang++ -std=c++20 -O1 -g -fPIC -Isrc -Itests/shell/fuzz -fsanitize=fuzzer,address,undefined \
	  -fno-sanitize-recover=all tests/shell/fuzz/seance_fuzz.cpp src/shell/seance.cpp $(QT_CORE) \
	  -o $(FUZZ)/seance_fuzz
	clang++ -std=c++20 -O1 -fPIC -Isrc -Itests/shell/fuzz tests/shell/fuzz/seance_seeds.cpp src/shell/seance.cpp \
	  $(QT_CORE) -o $(FUZZ)/seance_seeds
	$(FUZZ)/seance_seeds $(FUZZ)/seance-seeds
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ)/seance_fuzz -runs=$(FUZZ_RUNS) -max_len=8192 -seed=1 -timeout=10 -print_final_stats=1 \
	  $(FUZZ)/seance-corpus $(FUZZ)/seance-seeds

stress: deps
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVELANE_SANITIZE=ON -DORVELANE_BENCH=OFF
	cmake --build $(SANITIZE) -j $(JOBS) --target stress_test
	cd $(SANITIZE) && ORVELANE_STRESS_SEED=$(SEED) ORVELANE_STRESS_EVENTS=$(EVENTS) \
	  ORVELANE_STRESS_SECONDS=$(if $(EVENTS),0,$(DURATION)) ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 tests/stress/stress_test

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ)
