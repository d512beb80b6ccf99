# Writes frame1.svg and frame2.svg, one per radius of the shared helper.
import os
import sys

from dots import RADII, dot

for i, r in enumerate(RADII, 1):
    with open(os.path.join(sys.argv[1], f"frame{i}.svg"), "w") as f:
        f.write(dot(r))
