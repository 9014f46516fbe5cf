# Front door to the CMake presets. The tables land in results/.
# Each target first installs, from Debian's packages, what it needs and the
# machine lacks: command:package pairs are probed by command, bare package
# names (libraries) with dpkg.
BUILD_TOOLS := cmake:cmake ninja:ninja-build g++:g++
TEST_TOOLS := libgtest-dev libboost-dev gnuplot:gnuplot-nox libfaketime pdftotext:poppler-utils
ACCURACY_TOOLS := libboost-dev
BENCH_TOOLS := libbenchmark-dev
PLOT_TOOLS := gnuplot:gnuplot-nox libfaketime
CHECK_TOOLS := clang++:clang clang-format:clang-format clang-tidy:clang-tidy
PACKAGE_TOOLS := file:file dpkg-shlibdeps:dpkg-dev
INSTALL_CHECK_TOOLS := groff:groff-base lintian:lintian
HARDENING_CHECK_TOOLS := hardening-check:devscripts
FRESH_TOOLS := debootstrap:debootstrap
PLATFORM_TOOLS := aarch64-linux-gnu-g++:g++-aarch64-linux-gnu s390x-linux-gnu-g++:g++-s390x-linux-gnu \
	qemu-aarch64-static:qemu-user-static g++-12-multilib \
	x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix wine:wine wine64 pgrep:procps
ENSURE := @scripts/ensure-tools
PROGRAMS := build/programs/bin

# An earlier "sudo make" leaves files of build/ or results/ to root, and an
# ordinary user's next target would fail deep in CMake or in the programs on
# a file it cannot write. Stop at once instead, with the command that takes
# them back on a line of its own, to copy (the empty variable before it
# keeps its indent); make help, which writes nothing, goes on.
ifneq ($(shell id -u),0)
ifneq ($(filter-out help,$(or $(MAKECMDGOALS),run)),)
ROOT_OWNED := $(shell find build results -user 0 -print -quit 2>/dev/null)
ifneq ($(ROOT_OWNED),)
$(info $(ROOT_OWNED) belongs to root (an earlier sudo make?). Take build/ and results/ back with:)
$(info $(empty)    sudo chown -R $(shell id -un): build results)
$(error build/ or results/ belongs to root)
endif
endif
endif

.PHONY: help run test build plot accuracy package bench sanitize lint check-repro check-no-fma \
	check-install check-fresh check-platforms clean

# A bare "make" builds and runs the programs, as it always has.
.DEFAULT_GOAL := run

# Each target's line of help is the "##" comment at the end of its rule line.
help: ## list the targets, one line each
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "  make %-16s %s\n", $$1, $$2 }' $(firstword $(MAKEFILE_LIST))

# The two programs alone: no test, benchmark or plotting tool is needed.
run: ## build the two programs (Release) and write both tables to results/
	$(ENSURE) "make run" $(BUILD_TOOLS)
	cmake --preset programs
	cmake --build --preset programs --target korvane miretta
	mkdir -p results
	cd results && ../$(PROGRAMS)/korvane && ../$(PROGRAMS)/miretta
	@echo "make run: the tables are results/data2.xlsx and results/data.txt; their columns, before installing: man -l build/programs/man/korvane.1 (or miretta.1)"

# The tests draw the figures, so a build for testing needs gnuplot too.
build: ## build everything with the tests (Release), in build/release/
	$(ENSURE) "make test" $(BUILD_TOOLS) $(TEST_TOOLS)
	cmake --preset release
	cmake --build --preset release

# The fast tests first, in seconds; then a line that says what the silence
# of the slow ones is about.
test: build ## build everything and run every test
	ctest --preset fast
	@echo "make test: now the $$(ctest --preset slow -N | sed -n 's/^Total Tests: //p') slow tests, about a minute on two idle cores: whole sequences end to end, the accuracy study, the figures"
	ctest --preset slow

# The figures in docs/, from the tables and the accuracy study's output
# (run first when results/ does not hold it yet).
plot: ## draw the figures (PNG, PDF and SVG) in docs/ from results/
	$(ENSURE) "make plot" $(PLOT_TOOLS)
	[ -f results/validation.txt ] && [ -f results/miretta-accuracy.tsv ] || $(MAKE) accuracy
	scripts/plot results docs

# The error of every printed number of both tables, measured again from
# ladders of steps: results/*-accuracy.tsv and a summary.
accuracy: run ## measure the error of every printed number: results/*-accuracy.tsv
	$(ENSURE) "make accuracy" $(ACCURACY_TOOLS)
	cmake --preset accuracy
	cmake --build --preset accuracy --target accuracy
	build/accuracy/bin/accuracy results

# The Debian package of the two programs and their manual pages, in
# build/programs/package/. Its directories are created under the umask 022,
# so that they are 0755, as Debian's policy asks, whatever the builder's
# umask (an ordinary user's is 0002 on Debian 13); its files take their
# modes from the install rules.
package: run ## build the Debian package in build/programs/package/
	$(ENSURE) "make package" $(PACKAGE_TOOLS)
	cd build/programs && umask 022 && cpack

bench: ## run the benchmarks (Google Benchmark)
	$(ENSURE) "make bench" $(BUILD_TOOLS) $(BENCH_TOOLS)
	cmake --preset bench
	cmake --build --preset bench
	build/bench/bin/korvane_bench

sanitize: ## run the tests but those labelled slow under ASan and UBSan
	$(ENSURE) "make sanitize" $(BUILD_TOOLS) $(TEST_TOOLS)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

lint: build ## check formatting (clang-format) and run clang-tidy
	$(ENSURE) "make lint" $(CHECK_TOOLS)
	scripts/lint

check-repro: ## build with GCC and Clang at several levels: identical tables
	$(ENSURE) "make check-repro" $(BUILD_TOOLS) $(CHECK_TOOLS)
	scripts/check-repro

# The suite again with the maths library's non-FMA code paths, after showing
# that they are really taken.
check-no-fma: build ## run the tests on glibc's code paths without FMA
	scripts/check-no-fma

# The programs installed into a scratch prefix and extracted from the
# package write the tables of the build; the manual pages are lint-clean;
# lintian finds no error or warning in the package, and hardening-check no
# protection missing from its programs. Two more builds of the package, from
# two clones of the last commit, give the same bytes.
check-install: package ## install, package, hardening and reproducible-package checks
	$(ENSURE) "make check-install" $(INSTALL_CHECK_TOOLS)
	$(ENSURE) --no-recommends "make check-install" $(HARDENING_CHECK_TOOLS)
	scripts/check-install
	scripts/check-package-reproducible

# make run, make test and the package, as an ordinary sudo user with the
# umask 0002, on fresh Debian 13 and Debian 12 roots with build-essential,
# git and sudo; their tables must equal those of make run here.
check-fresh: ## make run and make test in fresh Debian 13 and 12 roots (root only)
	@scripts/check-fresh --check-root
	$(MAKE) run
	$(ENSURE) "make check-fresh" $(FRESH_TOOLS)
	scripts/check-fresh

# Cross-built for aarch64, 32-bit x86, s390x and Windows, each run under its
# emulator: the suite but its slow tests, and both tables against the
# reference, in one table of the platforms.
check-platforms: ## cross-build, test and compare the tables on other platforms
	$(ENSURE) "make check-platforms" $(BUILD_TOOLS) $(TEST_TOOLS)
	$(ENSURE) --no-recommends "make check-platforms" $(PLATFORM_TOOLS)
	scripts/check-platforms

clean: ## delete build/ and results/ (the tables and the study)
	rm -rf build results
