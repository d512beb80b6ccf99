/*
 * Serves the popup's words, times and sound names from one constant table. A caller looks a row up
 * by experiment number with popupTextFor, and shownText turns a stored text into the form a label
 * shows. A row's place in the table is its experiment number, so inserting or reordering rows
 * shifts what the later experiments say; the numbers in the sound names follow the same order. The
 * array's declared size also sets the highest number accepted. Raising it without adding a row
 * would produce an entry whose text pointers are null, which popupTextFor would hand out like any
 * other.
 */
#include "shell/PopupTexts.h"

#include <array>

namespace {
// Kept exactly as written for the narration: the no-break spaces (\xc2\xa0),
// the double and triple spaces and the character references are part of
// the texts.
const std::array<PopupText, 12> kTexts = {{
    {"In this experiment, we will check the magnetic fields of magnet when passed through "
     "different material pipes.",
     9.3f, "StartInstructionSound_1.mp3",
     "When a magnet is dropped down through a  copper pipe, it feels a resistive force.\xc2\xa0"
     " The falling magnet induces a current in the copper pipe and by Lenz&apos;s Law- the current "
     "creates a magnetic field that opposes the changing field of the falling magnet.\xc2\xa0"
     " Thus, the magnet is &quot;repelled&quot; and falls very slowly.",
     24.03f, "ConclusionSound_1.mp3"},
    {"In this experiment, we will observe reaction between cold drink and mint gum.", 7.66f,
     "StartInstructionSound_2.mp3",
     "This happens because of invisible carbon dioxide gas pumped into the bottle. Water molecules "
     "strongly attract each other, linking together to form a tight mesh around each bubble of "
     "carbon dioxide gas in the soda. It takes extra energy to break this &quot;surface "
     "tension\xe2\x80\x9d"
     ". When you drop the mint gum into the soda, the gelatin and gum arabic of the mint gum break "
     "the surface tension. New bubbles need more space and so the lid opens with a force.",
     34.56f, "ConclusionSound_2.mp3"},
    {"In this experiment, we will demonstrate different colors of fire.", 6.47f,
     "StartInstructionSound_3.mp3",
     "Combustion in matter generally produces energy in the form of heat and light. The color of "
     "the flame depends on multiple factors \xe2\x80\x93"
     " the type of fuel, complete or incomplete combustion ,the type of material used and most "
     "important the type of radiation. Thus, when different materials are used we can see "
     "different colors of fire.",
     26.22f, "ConclusionSound_3.mp3"},
    {"In this experiment, we will learn to serve tea from the teapot without lifting it.", 7.98f,
     "StartInstructionSound_4.mp3",
     "This happens because when you apply air pressure  in the teapot through an air pump, the air "
     "occupies   space within the teapot. Hence, the water gushes out from the teapot with force.",
     14.78f, "ConclusionSound_4.mp3"},
    {"In this experiment, we will demonstrate about bending laser beam.", 6.83f,
     "StartInstructionSound_5.mp3",
     "The laser beam is &quot;trapped&quot; inside the water because of Total Internal Reflection. "
     "As the light tries to pass from the more-dense water to the less-dense air, it bends. (This "
     "is called refraction.) At a certain point the light bends so much that it bounces on the "
     "surface of the water. (This is called reflection.) In the narrow column of water, the light "
     "wave continues bouncing on the boundaries of the stream of water but cannot pass through the "
     "air.",
     34.98f, "ConclusionSound_5.mp3"},
    {"In this experiment, we will clean a copper pan using vinegar and salt.", 7.25f,
     "StartInstructionSound_6.mp3",
     "This happens because copper atoms can combine with oxygen atoms from the air to make a "
     "molecule called copper oxide. Copper oxide dissolves in a mixture of weak acid and table "
     "salt-and vinegar are acid.",
     17.46f, "ConclusionSound_6.mp3"},
    {"In this experiment, we will insert a needle in a balloon without popping it.", 6.7f,
     "StartInstructionSound_7.mp3",
     "Balloons are made up of lots of chains, called polymer chains. They are so small that they "
     "are not visible to the naked eye. On the sides of the balloon, these polymer chains are "
     "stretched to their limit. At the neck of the balloon the polymers are much less stretched, "
     "so when pierced with a needle, there is enough room to allow the needle to pass through the "
     "chains without breaking them.",
     27.91f, "ConclusionSound_7.mp3"},
    {"In this experiment, we will make fire extinguisher using baking soda and vinegar.", 7.7f,
     "StartInstructionSound_8.mp3",
     "When baking soda and vinegar are combined, the immediate acid-base reaction creates carbonic "
     "acid. Carbonic acid is unstable and decomposes into carbon dioxide (CO2) and water (H2O). "
     "The bubbling that you see inside the container is the production of the CO2 gas. When you "
     "&quot;pour out&quot; from the container, you&apos;re exposing the flame to concentrated CO2 "
     "gas. The lack of oxygen extinguishes the flame.",
     32.97f, "ConclusionSound_8.mp3"},
    {"In this experiment, we will learn the concept of Dead Sea.", 6.5f,
     "StartInstructionSound_9.mp3",
     "The salt changes the density of water making it denser.\xc2\xa0"
     " The golf ball is now less dense than water and hence it floats.",
     10.48f, "ConclusionSound_9.mp3"},
    {"In this experiment, we will make rocket from chips can with plastic lid.", 8.5f,
     "StartInstructionSound_10.mp3",
     "A potato chips can is filled with hydrogen gas and ignited. The hydrogen burns with a yellow "
     "flame for about one minute. As the air mixes with the hydrogen, the flame will become "
     "smaller and smaller. Just before the mixture explodes a slight whistling can be heard. When "
     "the mixture explodes the plastic lid on the bottom will fly off and the can will shoot in "
     "the air.",
     27.78f, "ConclusionSound_10.mp3"},
    {"In this experiment, we will demonstrate friction and inertia using nut.", 8.5f,
     "StartInstructionSound_11.mp3",
     "This happens because of friction. The force opposing inertia is friction. All bodies in "
     "contact possess friction between them to some extent or the other. There is friction between "
     "the nut and the ring. Thus, if we try to move the ring fast, the inertia of nut will try and "
     "resist that motion. Friction acts on the objects in the direction of the pull for very short "
     "time. And within that small amount of time, the nut will safely get into the bottle.",
     34.69f, "ConclusionSound_11.mp3"},
    {"In this experiment, we will see why breakfast cereals get attracted to magnet.", 8.5f,
     "StartInstructionSound_12.mp3",
     "Many breakfast cereals are fortified with food-grade iron particles (metallic iron) as a "
     "mineral supplement. Iron gets attracted to magnet and hence some cereals get attracted to "
     "magnet.",
     15.46f, "ConclusionSound_12.mp3"},
}};

// Replaces each occurrence of `from` in `s`, in place and from left to right. The search resumes
// just past the inserted text, so a replacement is not scanned again and `to` may itself contain
// `from` without causing an endless loop. `from` must not be empty: an empty string is found at
// each position, so the loop would not end. When nothing matches, `s` stays as it was.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  // For example, in "Lenz&apos;s" the match is at index 4; six characters become one, and the
  // search goes on at index 5, the final s. The next position is computed from the new text, so
  // the shrinking string skips nothing.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}
}  // namespace

// The pointer leads into the table itself, which lasts as long as the program, so the caller may
// keep it but must not free it. Experiment 1 gives the first row and 12 the last, while 0, 13 and
// negative numbers give null, which the caller has to test before reading a field.
const PopupText* popupTextFor(int experiment) {
  // The size is cast to int so that both sides of the comparison are signed. This check must come
  // before the subtraction below, where 0 would turn into a huge unsigned index.
  if (experiment < 1 || experiment > static_cast<int>(kTexts.size())) return nullptr;
  return &kTexts[static_cast<size_t>(experiment - 1)];
}

// Works on a copy, so the stored text keeps its references and can be converted again. `stored`
// must not be null, since std::string cannot be built from a null pointer. Just two references are
// translated: a text that used another one, such as an ampersand reference, would show it letter
// by letter. No-break spaces and other multi-byte characters pass through unchanged.
std::string shownText(const char* stored) {
  std::string s(stored);
  // The order of the two passes does not matter, because neither replacement contains an ampersand
  // and so cannot form a new reference. A stored &quot;trapped&quot; comes out as the word between
  // two plain double quotes.
  replaceAll(s, "&apos;", "'");
  replaceAll(s, "&quot;", "\"");
  return s;
}
