#pragma once

#include "MensagemProcessamento.h"

#include <QStringList>
#include <memory>

// Headless waiting windows noting their calls, across every window a task
// opens itself, as "Caption=...", "Acao=...", "Show", "Unload"; the window
// open last can be cancelled as its button would. While it lives every
// such window is one of these.
class EsperasGravadas {
public:
    EsperasGravadas()
    {
        m_anterior = MensagemProcessamento::instalar([this] {
            auto janela = std::make_unique<Janela>(chamadas, aberta);
            aberta = janela.get();
            return janela;
        });
    }
    ~EsperasGravadas() { MensagemProcessamento::instalar(m_anterior); }
    EsperasGravadas(const EsperasGravadas&) = delete;
    EsperasGravadas& operator=(const EsperasGravadas&) = delete;

    // Presses the open window's cancel button; false when none is open.
    bool cancelar()
    {
        if (!aberta)
            return false;
        aberta->cmdCancelar_Click();
        return true;
    }

    QStringList chamadas;

private:
    class Janela : public MensagemProcessamento {
    public:
        Janela(QStringList& chamadas, Janela*& aberta) : m_chamadas(chamadas), m_aberta(aberta) {}
        ~Janela() override
        {
            m_chamadas << QStringLiteral("Unload");
            m_aberta = nullptr;
        }
        void setCaption(const QString& c) override { m_chamadas << QStringLiteral("Caption=") + c; }
        void Show() override { m_chamadas << QStringLiteral("Show"); }
        void Refresh() override {}
        QString Acao() const override { return m_acao; }
        void setAcao(const QString& a) override
        {
            m_acao = a;
            m_chamadas << QStringLiteral("Acao=") + a;
        }

    private:
        QStringList& m_chamadas;
        Janela*& m_aberta;
        QString m_acao;
    };

    Janela* aberta = nullptr;
    MensagemProcessamento::Fabrica m_anterior;
};
