#include "clientcore/SoundPlayer.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

namespace Zavez::cc
{

namespace
{

// A QMediaPlayer without parent. It goes through the event loop
// (deleteLater): the media back-end may still deliver to it.
class CMediaSoundPlayer : public ISoundPlayer
{
public:
    CMediaSoundPlayer() : m_player(new QMediaPlayer) {}
    ~CMediaSoundPlayer() override
    {
        if (m_player->state() != QMediaPlayer::StoppedState)
            m_player->stop();
        // Without an event loop nothing would ever delete it.
        if (QCoreApplication::instance() != nullptr)
            m_player->deleteLater();
        else
            delete m_player;
    }
    CMediaSoundPlayer(const CMediaSoundPlayer&) = delete;
    CMediaSoundPlayer& operator=(const CMediaSoundPlayer&) = delete;

    void play(const hol::base::CStringUtf8& path, int volume) override
    {
        // Only a local file: a path never becomes a network address.
        m_player->setMedia(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
        m_player->setVolume(volume);
        m_player->play();
    }
    bool isStopped() const override { return m_player->state() == QMediaPlayer::StoppedState; }
    bool isPlaying() const override { return m_player->state() == QMediaPlayer::PlayingState; }
    bool isFinished() const override
    {
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return isStopped() && (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia);
    }
    void stop() override { m_player->stop(); }

private:
    QMediaPlayer* m_player;
};

SoundPlayerFactory& factory()
{
    static SoundPlayerFactory s_factory;
    return s_factory;
}

} // namespace

std::unique_ptr<ISoundPlayer> createSoundPlayer()
{
    if (factory())
        return factory()();
    return std::make_unique<CMediaSoundPlayer>();
}

void setSoundPlayerFactory(SoundPlayerFactory newFactory)
{
    factory() = std::move(newFactory);
}

} // namespace Zavez::cc
