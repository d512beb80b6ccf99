# Two commands on a fresh Debian 12 machine: `make play` and `make test`.
.PHONY: play test bench package deps build clean

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

play: build
	build/default/bin/fizzbench

test: deps
	cmake --workflow --preset default
	cmake --workflow --preset asan

bench: build
	@for b in build/default/bin/bench_*; do echo "== $$b"; $$b; done

# The Debian package: build/default/fizzbench_<version>_amd64.deb
package: build
	cd build/default && cpack -G DEB

clean:
	rm -rf build
