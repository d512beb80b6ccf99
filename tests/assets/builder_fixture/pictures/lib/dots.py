# Shared by the fixture's gen script: one radius per frame.
RADII = [2, 3]


def dot(r):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">'
            f'<circle cx="4" cy="4" r="{r}" fill="#3a3"/></svg>\n')
