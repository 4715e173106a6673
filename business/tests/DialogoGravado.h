#pragma once

#include "FormularioDialogo.h"

#include <QStringList>
#include <memory>

// A headless wait dialog noting its calls, across every window a task makes,
// as "Titulo=...", "Mensagem=...", "Show", "Hide". While it lives every
// window the task asks for is one of these.
class DialogosGravados {
public:
    DialogosGravados()
    {
        m_anterior = FormularioDialogo::instalar([this] { return std::make_unique<Dialogo>(chamadas); });
    }
    ~DialogosGravados() { FormularioDialogo::instalar(m_anterior); }
    DialogosGravados(const DialogosGravados&) = delete;
    DialogosGravados& operator=(const DialogosGravados&) = delete;

    QStringList chamadas;

private:
    class Dialogo : public FormularioDialogo {
    public:
        explicit Dialogo(QStringList& chamadas) : m_chamadas(chamadas) {}
        void setLblTitulo(const QString& c) override { m_chamadas << QStringLiteral("Titulo=") + c; }
        void setLblMensagem(const QString& c) override { m_chamadas << QStringLiteral("Mensagem=") + c; }
        void Show() override { m_chamadas << QStringLiteral("Show"); }
        void Refresh() override {}
        void Hide() override { m_chamadas << QStringLiteral("Hide"); }

    private:
        QStringList& m_chamadas;
    };

    FormularioDialogo::Fabrica m_anterior;
};
