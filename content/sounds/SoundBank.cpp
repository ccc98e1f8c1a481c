/*
 * Synthesizes the game's sounds from a table of recipes, keyed by sound name. A recipe holds a
 * length, a loop flag and a function that draws tones and noise into a SoundSynth; the small
 * builders above the table return such recipes. Get runs a recipe on the first request, levels the
 * result by the kind of sound, then caches and registers the clip. The random-looking choices come
 * from fixed seeds and name hashes, so a name leads to the same choices on each run. The table and
 * the cache are shared statics used without a lock, so calls must not overlap between threads.
 */
#include "content/sounds/SoundBank.h"

#include <functional>
#include <map>

#include "content/sounds/SoundSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace content {
namespace {

using Maker = std::function<void(SoundSynth&)>;

// A sound before it is made: nothing is rendered until Get calls make. The synth is created with
// these seconds, so whatever make draws has to fit within them.
struct Recipe {
    double seconds;
    bool loop;
    Maker make;
};

double N(int midi) { return SoundSynth::Note(midi); }

// A name's own small number, so variants of one family differ a little.
uint32_t Hash(const std::string& s) {
    // 32-bit FNV-1a. The product wraps on purpose, and the cast to uint8_t gives the same hash
    // whether char is signed or not.
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// ---- tool sounds ---------------------------------------------------------

Recipe Pickup(int midi) {
    // A pluck and, 0.08 s later, a bell a fifth (7 semitones) above it. The bell starts before the
    // 0.12 s pluck is over and ends at 0.28 s, inside the 0.35 s clip.
    return {0.35, false, [midi](SoundSynth& s) {
                s.Tone(N(midi), 0.0, 0.12, 0.5f, Wave::Pluck);
                s.Tone(N(midi + 7), 0.08, 0.2, 0.45f, Wave::Bell);
            }};
}

Recipe Swish(uint32_t seed) {
    return {0.4, false, [seed](SoundSynth& s) { s.Noise(0.0, 0.38, 0.5f, 1800 + seed % 600, 300, 0.12, 0.22); }};
}

// Water and air: filtered noise, with a hum for the dryer's motor. Hums are
// whole cycles per loop so the loop joins.
void Water(SoundSynth& s) {
    // The length is read from the synth, so the layers fill the loop whatever duration the recipe
    // gives.
    s.Noise(0.0, s.seconds(), 0.45f, 3200, 400);
    s.Noise(0.0, s.seconds(), 0.15f, 700);
}
void Dryer(SoundSynth& s) {
    s.Noise(0.0, s.seconds(), 0.35f, 1200, 150);
    // Over the recipe's 2.0 s these hums make 220 and 440 whole cycles. Another length must keep
    // both counts whole, or the loop clicks at its seam; the closing zeros leave out the fades,
    // which would make the hum dip there.
    s.Tone(110, 0.0, s.seconds(), 0.12f, Wave::Sine, 0.0, 0.0);
    s.Tone(220, 0.0, s.seconds(), 0.05f, Wave::Triangle, 0.0, 0.0);
}
void Grower(SoundSynth& s) {
    // Eight bells 0.25 s apart fill the 2.0 s loop, the last ending at 1.95 s. Stepping by 5
    // modulo 12 scatters them without a repeat: 0, 5, 10, 3, 8, 1, 6, 11 semitones above note 84.
    for (int i = 0; i < 8; ++i) s.Tone(N(84 + (i * 5) % 12), i * 0.25, 0.2, 0.18f, Wave::Bell, 0.01, 0.1);
    s.Tone(N(60), 0.0, s.seconds(), 0.08f, Wave::Sine, 0.0, 0.0);
}

Recipe Snips() {
    return {0.45, false, [](SoundSynth& s) {
                // Two snips, each a short burst of noise with a very brief high pluck on top for
                // the click of the blades.
                for (double t : {0.0, 0.2}) {
                    s.Noise(t, 0.05, 0.6f, 9000, 2500, 0.002, 0.04);
                    s.Tone(N(96), t, 0.02, 0.2f, Wave::Pluck, 0.001, 0.02);
                }
            }};
}

Recipe Bubbles(int baseMidi) {
    return {1.6, true, [baseMidi](SoundSynth& s) {
                // A small generator seeded by the base note, so one Bubbles(72) always has the
                // same pattern and Bubbles(76) another. The step is taken from the high bits
                // because the low bits of such a generator repeat after a few rounds.
                uint32_t r = static_cast<uint32_t>(baseMidi) * 7919u;
                for (int i = 0; i < 10; ++i) {
                    r = r * 1103515245u + 12345u;
                    const int step = static_cast<int>((r >> 16) % 10);
                    const double hz = N(baseMidi + step);
                    // Each bubble slides up to 1.6 times its pitch. Ten of them 0.16 s apart span
                    // the 1.6 s loop, and the last ends at 1.53 s, so none is cut at the seam.
                    s.Glide(hz, hz * 1.6, i * 0.16, 0.09, 0.3f);
                }
            }};
}

Recipe Chimes(int baseMidi) {
    return {0.8, false, [baseMidi](SoundSynth& s) {
                // A major chord with its octave, rolled upwards. The last note starts at 0.21 s
                // and lasts 0.35 s, leaving the rest of the 0.8 s for it to ring out.
                s.Arpeggio({N(baseMidi), N(baseMidi + 4), N(baseMidi + 7), N(baseMidi + 12)}, 0.0, 0.07, 0.35, 0.35f);
            }};
}

// ---- UI, rewards ---------------------------------------------------------

Recipe Blip(int midi, double length = 0.15) {
    // The clip is 0.1 s longer than the tone, so changing the length needs no second number.
    return {length + 0.1, false, [midi, length](SoundSynth& s) { s.Tone(N(midi), 0.0, length, 0.5f, Wave::Pluck); }};
}

// Plays the notes in the order given, so a falling list falls: the grower's post-loop passes 84,
// 79, 76, 72, its pre-loop reversed.
Recipe Rising(std::vector<int> midis, double step = 0.08, Wave wave = Wave::Bell) {
    // The last note starts one step before step times count and lasts 0.3 s, so 0.45 s more than
    // that product covers it. Four notes at 0.08 s give a 0.77 s clip whose last note ends at 0.54
    // s.
    const double seconds = step * static_cast<double>(midis.size()) + 0.45;
    return {seconds, false, [midis, step, wave](SoundSynth& s) {
                std::vector<double> hz;
                for (int m : midis) hz.push_back(N(m));
                s.Arpeggio(hz, 0.0, step, 0.3, 0.4f, wave);
            }};
}

// The order of the two pitches gives the direction: ShowCard glides from 300 to 600 and CloseCard
// back from 600 to 300, over the same breath of noise.
Recipe Whoosh(double hz0, double hz1) {
    return {0.4, false, [hz0, hz1](SoundSynth& s) {
                s.Noise(0.0, 0.35, 0.35f, 2500, 400, 0.15, 0.18);
                s.Glide(hz0, hz1, 0.0, 0.3, 0.2f, Wave::Triangle);
            }};
}

Recipe Sparkle(int baseMidi) {
    return {0.9, false, [baseMidi](SoundSynth& s) {
                // The loop below counts to six by hand, so it must change together with this list.
                const int steps[] = {0, 7, 12, 16, 19, 24};
                for (int i = 0; i < 6; ++i) s.Tone(N(baseMidi + steps[i]), i * 0.05, 0.25, 0.25f, Wave::Bell);
            }};
}

// ---- music ----------------------------------------------------------------

// How a theme's loop is played under its melody.
enum class Backing { Pad, OomPah, Rolling, Pulse };
// Light percussion: none, hi-hat ticks on the eighths, claps on the off-beats.
enum class Beat { None, Ticks, Claps };

// One row per salon theme: key, speed, the melody's instrument and the backing's colour.
struct ThemeTune {
    int root;  // MIDI note of the key
    double bpm;
    Wave lead;
    bool minor;
    bool glideLead;  // each note slides up into place (a wobbly space lead)
    Backing backing;
    Wave backingWave;
    Beat beat;
};

// Indexed by theme number, so the rows must stand in the order of kThemes. A new theme needs a row
// here, a word there and a higher bound in the music loop of Recipes.
const ThemeTune kTunes[] = {
    {60, 100, Wave::Triangle, false, false, Backing::Pad, Wave::Pluck, Beat::Ticks},     // urban: bright C, city ticks
    {57, 88, Wave::Sine, true, false, Backing::Rolling, Wave::Sine, Beat::None},         // witch: A minor, mysterious rolls
    {62, 96, Wave::Bell, false, false, Backing::OomPah, Wave::Triangle, Beat::None},     // royal: D, a stately march
    {55, 108, Wave::Pluck, true, false, Backing::OomPah, Wave::Pluck, Beat::Claps},      // pirate: G minor jig with claps
    {64, 84, Wave::Sine, false, false, Backing::Rolling, Wave::Bell, Beat::None},        // mermaid: E, floating bubbles
    {59, 104, Wave::Triangle, true, true, Backing::Pulse, Wave::Sine, Beat::Ticks},      // alien: B minor, sliding bleeps
    {65, 92, Wave::Bell, false, false, Backing::Rolling, Wave::Bell, Beat::None},        // unicorn: F, music box
};

// Chord roots of the four bars (I-V-vi-IV, or i-VI-III-VII in minor), semitones above the key.
int ChordRoot(const ThemeTune& t, int bar) {
    // The bar must be 0 to 3. In C major (60) the roots are 60, 67, 69 and 65 before PlayBacking
    // folds the high ones down.
    static const int major[] = {0, 7, 9, 5}, minor[] = {0, 8, 3, 10};
    return (t.minor ? minor : major)[bar];
}

// The chord's third: minor on vi (major keys) and on i (minor keys).
int ChordThird(const ThemeTune& t, int bar) { return (t.minor ? bar == 0 : bar == 2) ? 3 : 4; }

// Lays four bars of two beats under the melody, one chord a bar. Tune passes the length of a beat
// in seconds, so a faster theme shortens the notes along with the gaps between them.
void PlayBacking(SoundSynth& s, const ThemeTune& t, double beat) {
    for (int bar = 0; bar < 4; ++bar) {
        // A root more than 6 semitones above the key drops an octave, which keeps the chords close
        // together and below the melody. In C the fifth (7) becomes -5, note 55, while the fourth
        // (5) stays at 65.
        const int root = t.root + ChordRoot(t, bar) - (ChordRoot(t, bar) > 6 ? 12 : 0);
        const int third = ChordThird(t, bar);
        // At 100 bpm a beat is 0.6 s, so the bars start at 0, 1.2, 2.4 and 3.6 s.
        const double at = bar * 2 * beat;
        switch (t.backing) {
            case Backing::Pad:
                // A held bass and a soft chord that swells in slowly, with the theme's backing
                // wave plucking the bass note on the four eighths.
                s.Tone(N(root - 12), at, beat * 1.8, 0.2f, Wave::Sine, 0.02, 0.15);
                for (int k : {0, third, 7}) s.Tone(N(root + k), at, beat * 1.9, 0.06f, Wave::Sine, 0.15, 0.2);
                for (int i = 0; i < 4; ++i) s.Tone(N(root - 12), at + i * beat / 2, beat * 0.3, 0.08f, t.backingWave, 0.005, 0.1);
                break;
            case Backing::OomPah:  // bass on the beat, a short chord after it
                for (int i = 0; i < 2; ++i) {
                    // The second beat takes the fifth above the bass, the usual alternation of a
                    // march; the chord follows half a beat after each.
                    s.Tone(N(root - 12 + (i ? 7 : 0)), at + i * beat, beat * 0.4, 0.22f, t.backingWave, 0.005, 0.08);
                    for (int k : {0, third, 7}) s.Tone(N(root + k), at + i * beat + beat / 2, beat * 0.25, 0.06f, t.backingWave, 0.005, 0.06);
                }
                break;
            case Backing::Rolling:  // the chord rolled up in eighths
                s.Tone(N(root - 12), at, beat * 1.9, 0.12f, Wave::Sine, 0.05, 0.2);
                for (int i = 0; i < 4; ++i) {
                    // The third is looked up per bar, so the roll turns minor or major with its
                    // chord.
                    const int steps[] = {0, third, 7, 12};
                    s.Tone(N(root + steps[i]), at + i * beat / 2, beat * 0.6, 0.08f, t.backingWave, 0.01, 0.2);
                }
                break;
            case Backing::Pulse:  // a throbbing bass and a rising bleep each bar
                for (int i = 0; i < 4; ++i) s.Tone(N(root - 12), at + i * beat / 2, beat * 0.35, 0.16f, t.backingWave, 0.005, 0.05);
                // Glides up one octave (19 to 31 semitones above the root) and ends at 1.9 beats,
                // just before the next bar.
                s.Glide(N(root + 19), N(root + 31), at + beat * 1.5, beat * 0.4, 0.06f, Wave::Sine);
                break;
        }
        // Runs over the bar's four eighths: ticks fall on 0 to 3, claps on 1 and 3 alone.
        for (int i = 0; i < 4; ++i) {
            const double x = at + i * beat / 2;
            if (t.beat == Beat::Ticks) s.Noise(x, 0.04, 0.05f, 9000, 5000, 0.002, 0.03);
            if (t.beat == Beat::Claps && i % 2) s.Noise(x, 0.08, 0.12f, 3000, 800, 0.002, 0.06);
        }
    }
}

// Eight beats of a pentatonic melody over four chords, whole in itself so it loops; the
// album's version is a music box: the melody an octave up in bells, nothing under it.
void Tune(SoundSynth& s, int theme, bool musicBox) {
    const ThemeTune& t = kTunes[theme];
    const double beat = 60.0 / t.bpm;
    static const int major[] = {0, 2, 4, 7, 9, 12, 14, 16}, minor[] = {0, 3, 5, 7, 10, 12, 15, 17};
    const int* scale = t.minor ? minor : major;
    // The seed depends on the theme alone, not on musicBox, so the album plays the same melody and
    // the same rests as the salon's soundtrack. Adding 1 keeps theme 0 from a zero seed.
    uint32_t r = 0x9E3779B9u * static_cast<uint32_t>(theme + 1);
    const int octave = musicBox ? 12 : 0;
    for (int i = 0; i < 16; ++i) {
        r = r * 1664525u + 1013904223u;
        // Four of the sixteen values of the top four bits make a rest, a quarter of the eighths
        // that do not open a bar. The generator has already advanced, so a rest does not shift the
        // notes that follow.
        if (i % 4 != 0 && (r >> 28) < 4) continue;  // a few rests, never on the bar
        // Uses bits 24 to 26, apart from the bits that decide the rests, so the pitch does not
        // depend on how close a note came to being one. The result, 0 to 7, indexes the eight
        // scale notes.
        const int degree = static_cast<int>((r >> 24) % 8);
        // The melody lies an octave above the key. Urban's highest note is 60 + 12 + 16 = 88, or
        // 100 in the music box.
        const double hz = N(t.root + 12 + octave + scale[degree]);
        // 0.94 of the pitch is about a semitone flat, the slide up into the note. The music box
        // drops the slide along with the theme's own lead wave.
        if (t.glideLead && !musicBox) s.Glide(hz * 0.94, hz, i * beat / 2, beat * 0.45, 0.2f, t.lead);
        else s.Tone(hz, i * beat / 2, beat * 0.45, 0.22f, musicBox ? Wave::Bell : t.lead, 0.01, 0.12);
    }
    if (!musicBox) PlayBacking(s, t, beat);
}

// Must equal the sixteen half-beats that Tune writes, or the loop gains a gap or loses its end.
// Urban at 100 bpm lasts 4.8 s.
double TuneLength(int theme) { return 8 * 60.0 / kTunes[theme].bpm; }

// ---- character voices -----------------------------------------------------

// Each character's voice: how high she speaks, in what timbre, how fast her syllables come.
struct VoiceStyle {
    const char* name;
    double pitch;  // Hz of her lowest syllable
    Wave wave;
    double pace;   // seconds a syllable
};
// These names also become kCharacters and the first part of the voice clip names, and they enter
// the hash that shapes the babble. Renaming a character therefore changes both her clip names and
// how she sounds.
const VoiceStyle kVoices[] = {
    {"Abby", 400, Wave::Triangle, 0.16},  {"Gwen", 300, Wave::Sine, 0.21},       {"Yuki", 520, Wave::Sine, 0.14},
    {"Jade", 360, Wave::Triangle, 0.19},  {"Ash", 430, Wave::Pluck, 0.13},       {"Gabriello", 170, Wave::Triangle, 0.2},
    {"Daisy", 260, Wave::Sine, 0.24},     {"Maggie", 470, Wave::Pluck, 0.11},    {"Lu", 330, Wave::Sine, 0.22},
    {"Pearl", 480, Wave::Bell, 0.17},     {"Amy", 640, Wave::Triangle, 0.1},     {"Bagel", 280, Wave::Pluck, 0.15},
};

// The lines every character speaks, named after the animations they go with.
const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = [] {
        const std::pair<const char*, int> anims[] = {{"Idle", 10}, {"Brush", 3},  {"HairDryer", 3}, {"HairGrow", 3},
                                                     {"Scissors", 3}, {"Colors", 3}, {"Styling", 3},  {"Pose", 4},
                                                     {"ThankYou", 2}};
        // Numbers below ten get a leading zero: "Idle_01" to "Idle_09", then "Idle_10". Recipes
        // reads the last digit, so a line has to end in one.
        std::vector<std::string> l;
        for (auto& [anim, count] : anims)
            for (int i = 1; i <= count; ++i) l.push_back(std::string(anim) + (i < 10 ? "_0" : "_") + std::to_string(i));
        return l;
    }();
    return lines;
}

// A few babbled syllables in her voice: gliding tones with a little vibrato.
Recipe Voice(const VoiceStyle& v, const std::string& line, int syllables, double lift) {
    // Name and line are hashed together, so two characters babble the same line differently and
    // one character varies from line to line.
    const uint32_t h = Hash(std::string(v.name) + line);
    return {syllables * v.pace + 0.2, false, [h, v, syllables, lift](SoundSynth& s) {
                // Lifts the whole line by 0 to just under 20 percent. Abby's 400 Hz gives a base
                // between 400 and 479.5 Hz.
                const double base = v.pitch * (1.0 + (h % 160) / 800.0);
                for (int i = 0; i < syllables; ++i) {
                    // Three further bits of the hash are shifted out per syllable, and the
                    // remainder raises it by 0, 3, 6, 9 or 12 percent. The shift must stay below
                    // 32, which allows at most 11 syllables; the calls here use 2 to 4.
                    const double f0 = base * (1.0 + 0.12 * ((h >> (i * 3)) % 5) / 4.0);
                    // Sounding for 88 percent of the pace leaves a short gap that keeps the
                    // syllables apart. A lift above 1 makes each one rise, like a question or a
                    // cheer.
                    s.Glide(f0, f0 * lift, i * v.pace, v.pace * 0.88, 0.4f, v.wave);
                }
            }};
}

const std::vector<std::string> kThemes = {"Urban", "Witch", "Royal", "Pirate", "Mermaid", "Alien", "Unicorn"};
// Taken from kVoices so the names and the voices cannot drift apart. Recipes reads kThemes, so the
// bank must not be used from another file's static initializer, which could run before these
// vectors exist.
const std::vector<std::string> kCharacters = [] {
    std::vector<std::string> names;
    for (const VoiceStyle& v : kVoices) names.emplace_back(v.name);
    return names;
}();

// Built on the first call and kept. Emplace leaves an existing entry alone, so of two recipes
// under one name the first wins silently.
std::map<std::string, Recipe>& Recipes() {
    static std::map<std::string, Recipe> r = [] {
        std::map<std::string, Recipe> m;
        // Tool pick-ups, one pitch each.
        const std::pair<const char*, int> tools[] = {
            {"Brush", 72},     {"Shower", 74},    {"HairDryer", 76},  {"Scissors", 79},
            {"HairGrower", 81}, {"Coloring", 77}, {"Texturer", 84},   {"Shampoo1", 72},
            {"Shampoo2", 74},  {"Shampoo3", 76},  {"Particles1", 79}, {"Particles2", 81}, {"Particles3", 84}};
        for (auto& [tool, midi] : tools) m.emplace(std::string(tool) + "Pickup", Pickup(midi));

        m.emplace("BrushInAction", Swish(1));
        m.emplace("BrushInAction2", Swish(2));
        m.emplace("BrushInAction3", Swish(3));
        // Same noise bands as the Water loop, with a long fade in here and a long fade out in the
        // post-loop, so the three parts follow on from one another.
        m.emplace("ShowerInActionPreLoop", Recipe{0.4, false, [](SoundSynth& s) { s.Noise(0, 0.4, 0.45f, 3200, 400, 0.35, 0.02); }});
        m.emplace("ShowerInAction", Recipe{2.0, true, Water});
        m.emplace("ShowerInActionPostLoop", Recipe{0.5, false, [](SoundSynth& s) { s.Noise(0, 0.5, 0.45f, 3200, 400, 0.01, 0.48); }});
        m.emplace("HairDryerInActionPreLoop", Recipe{0.5, false, [](SoundSynth& s) {
                      s.Noise(0, 0.5, 0.35f, 1200, 150, 0.45, 0.02);
                      // Slides up an octave to 110 Hz, the pitch of the hum in the Dryer loop; the
                      // post-loop slides back down from it.
                      s.Glide(55, 110, 0, 0.5, 0.12f);
                  }});
        m.emplace("HairDryerInAction", Recipe{2.0, true, Dryer});
        m.emplace("HairDryerInActionPostLoop", Recipe{0.6, false, [](SoundSynth& s) {
                      s.Noise(0, 0.6, 0.35f, 1200, 150, 0.01, 0.58);
                      s.Glide(110, 55, 0, 0.6, 0.12f);
                  }});
        m.emplace("HairGrowerInActionPreLoop", Rising({72, 76, 79, 84}, 0.06, Wave::Bell));
        m.emplace("HairGrowerInAction", Recipe{2.0, true, Grower});
        m.emplace("HairGrowerInActionPostLoop", Rising({84, 79, 76, 72}, 0.06, Wave::Bell));
        m.emplace("ScissorsInAction", Snips());
        m.emplace("ColoringInAction", Recipe{0.45, false, [](SoundSynth& s) { s.Noise(0, 0.42, 0.4f, 7000, 2000, 0.03, 0.2); }});
        m.emplace("TexturerInAction", Recipe{0.35, false, [](SoundSynth& s) { s.Glide(N(67), N(79), 0, 0.3, 0.45f, Wave::Triangle); }});
        m.emplace("Shampoo1InAction", Bubbles(72));
        m.emplace("Shampoo2InAction", Bubbles(76));
        m.emplace("Shampoo3InAction", Bubbles(79));
        m.emplace("Particles1InAction", Chimes(84));
        m.emplace("Particles2InAction", Chimes(86));
        m.emplace("Particles3InAction", Chimes(88));
        // The press variants of the tools that pick one at random when the finger goes down.
        m.emplace("Shampoo3InAction2", Bubbles(81));
        m.emplace("Shampoo3InAction3", Bubbles(77));
        m.emplace("Particles1InAction2", Chimes(83));
        m.emplace("Particles1InAction3", Chimes(86));
        m.emplace("Particles2InAction2", Chimes(85));
        m.emplace("Particles2InAction3", Chimes(88));
        m.emplace("Particles3InAction2", Chimes(87));
        m.emplace("Particles3InAction3", Chimes(90));
        m.emplace("ConsumableFinished", Rising({76, 72}, 0.15, Wave::Triangle));
        m.emplace("ConsumableRefill", Rising({72, 76, 79, 84}));

        // Screens.
        m.emplace("GeneralClick", Blip(79, 0.08));
        m.emplace("ShowCard", Whoosh(300, 600));
        m.emplace("CloseCard", Whoosh(600, 300));
        m.emplace("CheckExistingPhoto", Blip(76));
        m.emplace("CloseCheckedPhoto", Blip(72));
        m.emplace("PhotoPlacement", Rising({67, 79}, 0.1));
        m.emplace("PhotoshootShow", Recipe{0.5, false, [](SoundSynth& s) {
                      s.Noise(0, 0.06, 0.5f, 6000, 1500, 0.002, 0.05);
                      s.Tone(N(88), 0.08, 0.3, 0.3f, Wave::Bell);
                  }});
        m.emplace("DressUpRollIn", Whoosh(250, 500));
        m.emplace("DressUpItemPickup", Blip(81, 0.1));
        m.emplace("DressUpItemRelease", Blip(76, 0.1));
        m.emplace("DressUpItemDelete", Whoosh(500, 200));
        m.emplace("StickerPickup", Blip(84, 0.08));
        m.emplace("StickerPlace", Rising({72, 79}, 0.06, Wave::Pluck));
        m.emplace("FilterClick", Blip(86, 0.08));
        m.emplace("NotEnoughMoney", Recipe{0.5, false, [](SoundSynth& s) {
                      s.Tone(N(55), 0.0, 0.12, 0.35f, Wave::Triangle);
                      s.Tone(N(54), 0.2, 0.15, 0.35f, Wave::Triangle);
                  }});
        m.emplace("OnPurchase", Rising({84, 88, 91, 96}, 0.06));
        m.emplace("CharMove", Recipe{0.3, false, [](SoundSynth& s) { s.Glide(N(67), N(74), 0, 0.2, 0.4f, Wave::Triangle); }});
        m.emplace("CharUnlock", Rising({67, 72, 76, 79, 84}, 0.1));
        m.emplace("AdditionalStarAppear", Sparkle(79));
        m.emplace("UnlockingParticles", Sparkle(84));
        m.emplace("SimpleStarParticles", Chimes(88));
        m.emplace("WinScreenGiftsShow", Rising({60, 64, 67, 72}, 0.1));
        m.emplace("WinScreenCoinsShow", Rising({79, 84, 88}, 0.07));
        m.emplace("WinScreenStar1Appear", Sparkle(72));
        m.emplace("WinScreenStar2Appear", Sparkle(76));
        m.emplace("WinScreenStar3Appear", Sparkle(79));
        m.emplace("WinScreenCollect", Rising({72, 76, 79, 84, 88}, 0.07));
        // Variants 0 to 3, each a little higher than the one before: coins climb one semitone,
        // gifts and lids two. SoundLayout::Salon builds the same names with the same bounds, so
        // both loops change together.
        for (int i = 0; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            m.emplace("WinScreenCoinCollect" + n, Rising({84 + i, 88 + i, 91 + i}, 0.06));
            m.emplace("WinScreenGiftCollect" + n, Rising({72 + 2 * i, 79 + 2 * i}, 0.09));
            m.emplace("GiftLidPopUp" + n, Recipe{0.3, false, [i](SoundSynth& s) {
                          s.Glide(N(64 + 2 * i), N(76 + 2 * i), 0, 0.12, 0.45f);
                          s.Tone(N(88 + 2 * i), 0.1, 0.12, 0.2f, Wave::Bell);
                      }});
        }

        // Music: the soundtracks are whole bars so they loop; the album's are music boxes.
        for (int t = 0; t < 7; ++t) {
            // The salon's names end with the theme ("SoundTrackUrban"), the album's carry it in
            // the middle ("GalleryUrbanSoundTrack"). Both contain "SoundTrack", which is how
            // PeakOf knows them as music.
            m.emplace("SoundTrack" + kThemes[t], Recipe{TuneLength(t), true, [t](SoundSynth& s) { Tune(s, t, false); }});
            m.emplace("Gallery" + kThemes[t] + "SoundTrack",
                      Recipe{TuneLength(t), true, [t](SoundSynth& s) { Tune(s, t, true); }});
            // Later themes sweep higher and wider: from 200 to 500 for the first, from 440 to 860
            // for the last.
            m.emplace("Gallery" + kThemes[t] + "Swipe", Whoosh(200 + 40 * t, 500 + 60 * t));
        }
        m.emplace("AmbienceUrban", Recipe{4.0, true, [](SoundSynth& s) {
                      s.Noise(0, 4.0, 0.12f, 400);
                      // Both glides lie well inside the 4 s, so only the steady noise crosses the
                      // seam.
                      s.Glide(N(91), N(96), 0.7, 0.12, 0.06f);
                      s.Glide(N(93), N(98), 2.6, 0.1, 0.05f);
                  }});
        m.emplace("LoaderScissorsLoop", Recipe{0.8, true, [](SoundSynth& s) {
                      // Snips at 0 and 0.4 s of a 0.8 s loop keep an even beat across the repeat.
                      for (double t : {0.0, 0.4}) s.Noise(t, 0.05, 0.45f, 9000, 2500, 0.002, 0.04);
                  }});
        m.emplace("Intro", Rising({60, 64, 67, 72, 76, 79, 84}, 0.11));

        // Salon props: the clock's chimes and cuckoo, the vending machine's coin, whirr and treat.
        m.emplace("ClockChime1", Rising({79, 84}, 0.18));
        m.emplace("ClockChime2", Rising({76, 79, 84}, 0.14));
        m.emplace("ClockCuckoo", Recipe{0.9, false, [](SoundSynth& s) {
                      for (double t : {0.0, 0.4}) {
                          // Two calls, each a high note and one four semitones lower; the second
                          // ends at 0.74 s of the 0.9 s.
                          s.Tone(N(84), t, 0.14, 0.4f, Wave::Sine, 0.02, 0.08);
                          s.Tone(N(80), t + 0.16, 0.18, 0.38f, Wave::Sine, 0.02, 0.1);
                      }
                  }});
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            m.emplace("VendingCoin" + n, Recipe{0.5, false, [i](SoundSynth& s) {
                          s.Tone(N(88 + i), 0.0, 0.08, 0.35f, Wave::Bell);
                          s.Tone(N(91 + i), 0.1, 0.12, 0.3f, Wave::Bell);
                          s.Noise(0.22, 0.1, 0.12f, 1200, 200, 0.01, 0.06);
                      }});
            m.emplace("VendingWhirr" + n, Recipe{1.0, true, [i](SoundSynth& s) {
                          s.Noise(0, 1.0, 0.08f, 600 + 100 * i, 120, 0.0, 0.0);
                          // Four pulses a quarter of a second apart, so the rhythm runs on evenly
                          // when the 1 s loop starts again.
                          for (double t : {0.0, 0.25, 0.5, 0.75}) s.Tone(N(60 + 2 * i), t, 0.12, 0.12f, Wave::Triangle, 0.02, 0.05);
                      }});
            m.emplace("VendingTreat" + n, Rising({72 + i, 76 + i, 79 + i, 84 + i}, 0.07));
        }
        // Character voices: every line in each character's own voice.
        for (const VoiceStyle& v : kVoices)
            for (const std::string& line : Lines()) {
                const bool happy = line.starts_with("ThankYou") || line.starts_with("Pose");
                // Cheerful lines get four syllables. The others get three for an odd last digit
                // and two for an even one: "Brush_01" has three, "Brush_02" and "Idle_10" two.
                const int syllables = happy ? 4 : 2 + (line.back() - '0') % 2;
                m.emplace(SoundBank::VoiceClip(v.name, line), Voice(v, line, syllables, happy ? 1.5 : 1.2));
            }
        for (const VoiceStyle& v : kVoices) m.emplace(std::string(v.name) + "Notification", Voice(v, v.name, 3, 1.4));
        return m;
    }();
    return r;
}

// Balance: tool loops under the music, voices above both.
float PeakOf(const std::string& name, bool loop) {
    // Goes by the name alone, and the order of the tests matters: voices first, then music, then
    // the loop flag. A slash occurs only in names made by VoiceClip, so a new sound with one would
    // be levelled as a voice. "GeneralClick" ends at 0.6 and "ShowerInAction" at 0.35.
    const bool voice = name.find('/') != std::string::npos || name.ends_with("Notification");
    if (voice) return 0.8f;
    if (name.find("SoundTrack") != std::string::npos || name.starts_with("Ambience")) return 0.45f;
    return loop ? 0.35f : 0.6f;
}

// Holds its own reference to the clips, so they outlive a clearing of the resources and need not
// be synthesized again.
std::map<std::string, std::shared_ptr<engine::AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> c;
    return c;
}

}  // namespace

const std::vector<std::string>& SoundBank::Themes() { return kThemes; }
const std::vector<std::string>& SoundBank::CharacterNames() { return kCharacters; }

const std::vector<std::string>& SoundBank::VoiceLines() { return Lines(); }

std::string SoundBank::VoiceClip(const std::string& character, const std::string& line) { return character + "/" + line; }

const std::vector<std::string>& SoundBank::Names() {
    // Collected once from a map, so the names come in sorted order rather than in the order they
    // were added.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, recipe] : Recipes()) n.push_back(name);
        return n;
    }();
    return names;
}

bool SoundBank::Has(const std::string& name) { return Recipes().count(name) != 0; }

bool SoundBank::IsLoop(const std::string& name) {
    // An unknown name counts as not looping, so callers may ask before they know whether the clip
    // exists.
    auto it = Recipes().find(name);
    return it != Recipes().end() && it->second.loop;
}

std::shared_ptr<engine::AudioClip> SoundBank::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        // The resources may have been cleared since (tests, a restart).
        if (!engine::Resources::Find<engine::AudioClip>(name)) engine::Resources::Add<engine::AudioClip>(name, it->second);
        return it->second;
    }
    auto r = Recipes().find(name);
    if (r == Recipes().end()) return nullptr;
    // The name's hash goes along with the length, so sounds sharing a recipe still give the synth
    // different numbers: "Particles1InAction3" and "Particles2InAction" are both Chimes(86).
    SoundSynth synth(r->second.seconds, r->second.loop, Hash(name));
    r->second.make(synth);
    // Has to come after make has drawn the layers and before Build. The volumes inside a recipe
    // therefore set the balance between its own layers, while PeakOf sets the level between
    // sounds.
    synth.Normalize(PeakOf(name, r->second.loop));
    auto clip = synth.Build(name);
    cache[name] = clip;
    engine::Resources::Add<engine::AudioClip>(name, clip);
    return clip;
}

void SoundBank::RegisterAll() {
    // The returned clips can be dropped because the cache keeps them. Calling this again makes
    // nothing new but puts back clips missing from the resources.
    for (const std::string& n : Names()) Get(n);
}

}  // namespace content
