#pragma once

#include "../../../business/tests/AndamentoGravado.h"
#include "PassoDeAtualizacao.h"

#include <vector>

// A step's test that keeps what each progress window the step opened was
// asked, in order, once the window is unloaded.
class PassoComJanelas : public PassoDeAtualizacao {
protected:
    void SetUp() override
    {
        PassoDeAtualizacao::SetUp();
        m_fabrica = Andamento::instalar([this] { return std::make_unique<Guardada>(janelas); });
    }
    void TearDown() override
    {
        Andamento::instalar(m_fabrica);
        PassoDeAtualizacao::TearDown();
    }

    std::vector<QStringList> janelas;

private:
    class Guardada : public AndamentoGravado {
    public:
        explicit Guardada(std::vector<QStringList>& destino) : m_destino(destino) {}
        ~Guardada() override { m_destino.push_back(chamadas); }

    private:
        std::vector<QStringList>& m_destino;
    };
    Andamento::Fabrica m_fabrica;
};
