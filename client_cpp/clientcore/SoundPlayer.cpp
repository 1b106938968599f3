#include "clientcore/SoundPlayer.h"

#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace Zavez::cc
{

namespace
{

// A QMediaPlayer that goes through the event loop (deleteLater): the media
// back-end may still deliver to it. It hangs below the application object,
// so that the players of the process-wide provider, which outlives that
// object, are gone before the media back-end shuts down; a player the
// application took with it counts as finished.
class CMediaSoundPlayer : public ISoundPlayer
{
public:
    CMediaSoundPlayer() : m_player(new QMediaPlayer(QCoreApplication::instance())) {}
    ~CMediaSoundPlayer() override
    {
        if (m_player.isNull())
            return;
        if (m_player->state() != QMediaPlayer::StoppedState)
            m_player->stop();
        // Without an event loop nothing would ever delete it.
        if (QCoreApplication::instance() != nullptr)
            m_player->deleteLater();
        else
            delete m_player.data();
    }
    CMediaSoundPlayer(const CMediaSoundPlayer&) = delete;
    CMediaSoundPlayer& operator=(const CMediaSoundPlayer&) = delete;

    void play(const hol::base::CStringUtf8& path, int volume) override
    {
        if (m_player.isNull())
            return;
        // Only a local file: a path never becomes a network address.
        m_player->setMedia(QUrl::fromLocalFile(QString::fromUtf8(path.c_str())));
        m_player->setVolume(volume);
        m_player->play();
    }
    bool isStopped() const override
    {
        return m_player.isNull() || m_player->state() == QMediaPlayer::StoppedState;
    }
    bool isPlaying() const override
    {
        return !m_player.isNull() && m_player->state() == QMediaPlayer::PlayingState;
    }
    bool isFinished() const override
    {
        if (m_player.isNull())
            return true;
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return isStopped() && (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia);
    }
    void stop() override
    {
        if (!m_player.isNull())
            m_player->stop();
    }

private:
    QPointer<QMediaPlayer> m_player;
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
