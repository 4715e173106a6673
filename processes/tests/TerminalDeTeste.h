#pragma once

#include "BPMTControlador.h"

#include <QObject>
#include <vector>

// The micro-terminal host as the tests play it: one terminal of a
// controller, whose every event it keeps; each call carries the action and
// step of the last event and its entry followed by the new key.
class TerminalDeTeste {
public:
    struct Evento {
        int16_t terminal;
        ActionGMT acao;
        int16_t passo;
        QString buffer;
        QString linha1;
        QString linha2;
    };

    static inline const QString enter = QStringLiteral("\r");
    static inline const QString esc = QStringLiteral("\x1b");
    static inline const QString backspace = QStringLiteral("\b");

    TerminalDeTeste(BPMTControlador& controlador, int16_t numero) : m_controlador(controlador), m_numero(numero)
    {
        m_ligacao = QObject::connect(&controlador, &BPMTControlador::AtualizarCih,
                                     [this](int16_t& mt, ActionGMT& acao, int16_t& passo, QString& buffer,
                                            QString& linha1, QString& linha2) {
                                         if (mt == m_numero)
                                             eventos.push_back({mt, acao, passo, buffer, linha1, linha2});
                                     });
    }
    ~TerminalDeTeste() { QObject::disconnect(m_ligacao); }
    TerminalDeTeste(const TerminalDeTeste&) = delete;
    TerminalDeTeste& operator=(const TerminalDeTeste&) = delete;

    // The main menu, then the empty entry that opens the dialog.
    void iniciar()
    {
        chamar(ActionMain, 0, {});
        chamar(ultimo().acao, ultimo().passo, {});
    }
    // Each key in turn.
    void digitar(const QString& teclas)
    {
        for (const QChar c : teclas)
            chamar(ultimo().acao, ultimo().passo, ultimo().buffer + c);
    }
    // A call as the host makes one, with the state it holds.
    bool chamar(ActionGMT acao, int16_t passo, QString buffer)
    {
        int16_t mt = m_numero;
        QString linha1 = eventos.empty() ? QString() : ultimo().linha1;
        QString linha2 = eventos.empty() ? QString() : ultimo().linha2;
        return m_controlador.Execute(mt, acao, passo, buffer, linha1, linha2);
    }

    const Evento& ultimo() const { return eventos.back(); }
    // The first lines of the events from `desde` on.
    QStringList linhas1(size_t desde) const
    {
        QStringList linhas;
        for (size_t i = desde; i < eventos.size(); ++i)
            linhas << eventos[i].linha1;
        return linhas;
    }

    std::vector<Evento> eventos;

private:
    BPMTControlador& m_controlador;
    int16_t m_numero;
    QMetaObject::Connection m_ligacao;
};
