#pragma once

namespace qm {

class AlarmSoundQueue;
class AppPaths;
class Clock;
class NoticeSink;

// What the timed shutdown starts when its minute comes, in this order: the bell through the
// alarm sound queue (which pauses the music while it rings), then the shutdown notice, whose
// countdown switches the computer off. With no bell file nothing rings and the music plays on;
// the notice follows all the same.
class ShutdownAlarm
{
public:
    // The references must outlive the object.
    ShutdownAlarm(const AppPaths& paths, const Clock& clock, AlarmSoundQueue& sounds, NoticeSink& notices);

    void fire();
    // The bell: "Sound/SCHOOLBE.WAV", else "Sound/Cuckoo.wav", once.
    void sPlayAlarm();
    // The notice: today's date line and "*即将关闭本计算机*".
    void sShowShutdown();

private:
    const AppPaths& m_paths;
    const Clock& m_clock;
    AlarmSoundQueue& m_sounds;
    NoticeSink& m_notices;
};

} // namespace qm
