# KAVELO: make run | make test | make deb | make bench | make fuzz | make format
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build run test deb zufall bench fuzz format clean

# Each target's packages are checked again only when their list or the check changed since its
# last good check: those of building and running, and those only one target needs.
DEPS_STAMP := $(BUILD)/.pakete-geprueft
PAKETE_FUER = $(BUILD)/.pakete-geprueft-$(1)

deps: $(DEPS_STAMP)

$(DEPS_STAMP) $(foreach z,test deb bench format zufall,$(call PAKETE_FUER,$(z))): scripts/deps.txt scripts/ensure-deps.sh
	@scripts/ensure-deps.sh $(patsubst -%,%,$(subst $(DEPS_STAMP),,$@))
	@mkdir -p $(BUILD) && touch $@

# The targets asked for are checked before building: their check names the build's packages too,
# so that the first message names everything the target needs, in one command for root.
$(DEPS_STAMP): $(foreach z,$(filter test deb bench format zufall,$(MAKECMDGOALS)),$(call PAKETE_FUER,$(z)))

$(BUILD)/build.ninja: CMakeLists.txt CMakePresets.json | deps
	cmake --preset $(PRESET)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: a start does not wait for the test programs.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kavelo
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Keine grafische Anzeige gefunden. Ohne Bildschirm: xvfb-run make run"; exit 1; fi
	$(BUILD)/kavelo

# The suite runs under a German locale (scripts/ensure-deps.sh generates it); the core tests
# run under C as well (tests/CMakeLists.txt). One test more than JOBS runs at a time: the tests
# under a window manager wait on it part of their time.
test: build $(call PAKETE_FUER,test)
	cd $(BUILD) && LC_ALL=de_DE.UTF-8 ctest --output-on-failure -j $$(($(JOBS) + 1)) --timeout 300

# The Debian package of the program: build/<preset>/kavelo_<version>_amd64.deb (cmake/KaveloInstall.cmake).
deb: configure $(call PAKETE_FUER,deb)
	cmake --build $(BUILD) -j $(JOBS) --target kavelo
	cd $(BUILD) && cpack -G DEB

# The program driven at random under a window manager: AKTIONEN actions over LAEUFE runs with
# the seeds SAAT, SAAT+1, ..., PARALLEL runs at a time; the runs' logs go to
# build/<preset>/zufall/. ZUFALL_OPTIONEN go to each run (e.g. "--ohne signal";
# build/<preset>/tests/kavelo_zufall --help lists them and the kinds of action).
AKTIONEN ?= 10000
LAEUFE   ?= 10
SAAT     ?= 1
PARALLEL ?= 2
ZUFALL_OPTIONEN ?=
zufall: configure $(call PAKETE_FUER,zufall)
	cmake --build $(BUILD) -j $(JOBS) --target kavelo_zufall
	tests/zufall/zufall_laeufe.sh $(BUILD)/tests/kavelo_zufall $(AKTIONEN) $(LAEUFE) $(SAAT) $(BUILD)/zufall $(PARALLEL) $(ZUFALL_OPTIONEN)

# Configured again once its library is there.
bench: configure $(call PAKETE_FUER,bench)
	cmake $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target kavelo_bench
	$(BUILD)/bench/kavelo_bench

# The year-file reader under libFuzzer (clang, installed when missing); FUZZ_SECONDS=60.
fuzz: deps
	@scripts/fuzz.sh

format: $(call PAKETE_FUER,format)
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
