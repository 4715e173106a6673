#pragma once

#include "Relogio.h"

#include <QPointer>
#include <vector>

class QWidget;

// The installed clock while the control channel lives, the clock it
// replaces doing the work: it follows the yields to the event loop under
// way, which a handler makes in the middle of its work. An action of the
// channel taken then would run inside that handler, as no person at rest
// before the screen acts.
class CessoesDaInterface : public Relogio {
public:
    CessoesDaInterface();
    ~CessoesDaInterface() override;
    CessoesDaInterface(const CessoesDaInterface&) = delete;
    CessoesDaInterface& operator=(const CessoesDaInterface&) = delete;

    QDateTime agora() override { return m_base.agora(); }
    void dormir(int ms) override { m_base.dormir(ms); }
    void cederInterface() override;
    void acertarComputador(const QDateTime& momento) override { m_base.acertarComputador(momento); }
    qint64 decorridoMs() override { return m_base.decorridoMs(); }

    // Whether an action on that control (nullptr: a menu's) now would
    // interrupt a handler: a yield is under way and the control is not in a
    // modal window opened since, which waits for its answer.
    bool interrompe(const QWidget* alvo) const;

private:
    Relogio& m_base;
    Relogio* m_anterior;
    // The modal window each yield under way began under, innermost last.
    std::vector<QPointer<QWidget>> m_modais;
};
