#include "ComandoComDialogo.h"

#include "CaixaMensagem.h"

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

namespace {

struct Andamento {
    int abertos = 0;
    bool rodando = false;
    uint64_t caixasNoInicio = 0;
    // Deleted later from where the last dialog closed: Qt does it only once
    // the code on the stack there has returned to the event loop.
    QPointer<QObject> marca;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> depois;
};

Andamento& andamento()
{
    static Andamento a;
    return a;
}

void entregar(std::pair<QPointer<QObject>, std::function<void(bool)>> pedido, bool mostrouCaixa)
{
    if (!pedido.first)
        return;
    QMetaObject::invokeMethod(
        pedido.first.data(), [acao = std::move(pedido.second), mostrouCaixa] { acao(mostrouCaixa); },
        Qt::QueuedConnection);
}

// A mark of an inner dialog goes while the outer one still runs: its own
// closing leaves the mark that ends the command.
void terminar()
{
    Andamento& a = andamento();
    if (a.abertos > 0 || !a.rodando)
        return;
    a.rodando = false;
    const bool mostrouCaixa = CaixaMensagem::respondidas() != a.caixasNoInicio;
    for (auto& pedido : std::exchange(a.depois, {}))
        entregar(std::move(pedido), mostrouCaixa);
}

}  // namespace

bool ComandoComDialogo::emAndamento()
{
    return andamento().rodando;
}

void ComandoComDialogo::depoisDoFim(QObject& contexto, std::function<void(bool)> acao)
{
    Andamento& a = andamento();
    if (a.rodando)
        a.depois.emplace_back(&contexto, std::move(acao));
    else
        entregar({&contexto, std::move(acao)}, false);
}

void ComandoComDialogo::aberto()
{
    Andamento& a = andamento();
    if (!a.rodando) {
        a.rodando = true;
        a.caixasNoInicio = CaixaMensagem::respondidas();
    }
    ++a.abertos;
}

void ComandoComDialogo::fechado()
{
    Andamento& a = andamento();
    if (--a.abertos > 0)
        return;
    if (a.marca)
        QObject::disconnect(a.marca, &QObject::destroyed, nullptr, nullptr);
    auto* marca = new QObject;
    QObject::connect(marca, &QObject::destroyed, [] { terminar(); });
    a.marca = marca;
    marca->deleteLater();
}
