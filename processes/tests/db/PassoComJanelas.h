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

    // The windows of the steps that made the database at that version are
    // not the test's.
    bool naVersao(int32_t versao)
    {
        const bool disponivel = PassoDeAtualizacao::naVersao(versao);
        janelas.clear();
        return disponivel;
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
