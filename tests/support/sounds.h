// Sounds for the tests: small WAV files for the sounds a screen plays, and
// the sound slots read back. The tests open no audio device, so nothing mixes
// the slots: every sound that PlaySound starts keeps its slot busy.
#pragma once

#include <initializer_list>
#include <string>

// Writes a PCM WAV file holding the given sample bytes.
void WriteWav(const std::string& path, int rate, int channels, int bits, const std::string& data);

// Writes a silent WAV file of the given number of frames at the device's own
// format (44100 Hz, stereo, 16 bits, so nothing is converted and a slot holds
// frames * 4 bytes), making its folder when that is missing.
void WriteTestWav(const std::string& path, int frames = 64);

// Empties every sound slot.
void ResetSounds();

// How many slots PlaySound has filled since ResetSounds.
int SoundsPlayed();

// Writes wav/NAME.wav for each of the named sounds of the editor, every one
// of a length of its own, so that the busy slots tell which sounds played.
void WriteNamedSounds(std::initializer_list<const char*> names);
// Every sound of the editor, for WriteNamedSounds.
void WriteEveryNamedSound();
// Learns the lengths of the named files in wav/ as they are (the real ones,
// each of a length of its own) instead.
void LearnSoundLengths(std::initializer_list<const char*> names);

// The sounds started since ResetSounds, in slot order, as "popup_yn save":
// the names of the sounds written or learnt last, "?" for another length.
std::string SoundNamesPlayed();
