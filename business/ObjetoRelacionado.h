#pragma once

#include "Erro.h"
#include "ObjetoValor.h"
#include "Variant.h"

#include <cstdint>
#include <functional>

class BOSistema;

// How many times a refresh that retries on an unusable connection reopens it.
constexpr int reaberturasDaAtualizacao = 3;

// The refusals that mean "no such row": a read's own validation of a code of
// 0, a missing key, a missing row.
bool faltaDeLinha(int32_t numero);

// The answer of `pergunta`, or false when it fails with one of those refusals.
template <class F>
bool falsoSeFaltarLinha(F&& pergunta)
{
    try {
        return pergunta();
    } catch (const Erro& e) {
        if (!faltaDeLinha(e.numero()))
            throw;
        return false;
    }
}

// The refresh of a related business object (a district's city, a city's
// state, a person's district and street) when its getter is read: under the
// connection bracket "<classe>.<procedimento>", and only when it is stale,
// the related object is read again; a refusal meaning "no such row" (its own
// validation of a code of 0, a missing key, a missing row) is passed over
// after `limpar`, any other failure is raised again under the same label.
// A read that finds the connection unusable (3709) reopens the bracket and
// reads again, up to `reaberturas` times.
void atualizarRelacionado(BOSistema* sistema, const char* classe, const char* procedimento,
                          const std::function<bool()>& desatualizado, const std::function<void()>& ler,
                          const std::function<void()>& limpar, int reaberturas = 0);

// The usual case: the related record's key `campo` follows the owner's code;
// when they differ the related object is given the system object, reset, set
// to the code and read with Consultar(true); a code that names no row leaves
// it reset, so it is read again at the next access.
template <class R>
void atualizarPorCodigo(BOSistema* sistema, const char* classe, const char* procedimento, R& relacionado,
                        const char* campo, int32_t codigo)
{
    const QString chave = QLatin1String(campo);
    atualizarRelacionado(
        sistema, classe, procedimento, [&] { return relacionado.ObVO().obter(chave).paraLong() != codigo; },
        [&] {
            relacionado.setObBOSistema(sistema);
            relacionado.ObVO().Default();
            relacionado.ObVO().definir(chave, Variant(codigo));
            relacionado.Consultar(true);
        },
        [&] { relacionado.ObVO().Default(); });
}

// The user company's code, which a company-keyed related record must hold.
int32_t empresaUsuaria(BOSistema* sistema);

// A related object keyed by the user company and a key of the owner's: stale
// when its record's company is not the user company or `difere` finds its key
// apart; `chave` copies the owner's key into the reset record, with the
// company, before `ler` reads it. Without `limparSeAusente` a read that finds
// no row leaves the record as that read left it.
template <class R, class Difere, class Chave, class Ler>
void atualizarNaEmpresa(BOSistema* sistema, const char* classe, const char* procedimento, R& relacionado,
                        Difere difere, Chave chave, Ler ler, int reaberturas = 0, bool limparSeAusente = true)
{
    atualizarRelacionado(
        sistema, classe, procedimento,
        [&] { return relacionado.ObVO().Cd_PessoaUsuaria != empresaUsuaria(sistema) || difere(relacionado.ObVO()); },
        [&] {
            relacionado.setObBOSistema(sistema);
            relacionado.ObVO().Default();
            relacionado.ObVO().Cd_PessoaUsuaria = empresaUsuaria(sistema);
            chave(relacionado.ObVO());
            ler(relacionado);
        },
        [&] {
            if (limparSeAusente)
                relacionado.ObVO().Default();
        },
        reaberturas);
}

// A related customer of the user company following the owner's customer
// code, read with its credit figures under "<classe>.AtualizarCliente"; a code
// that names no customer leaves it reset (company 0), so it is read again at
// every access.
template <class C>
void atualizarClienteNaEmpresa(BOSistema* sistema, const char* classe, C& cliente, int32_t codigo)
{
    atualizarNaEmpresa(
        sistema, classe, "AtualizarCliente", cliente, [&](const auto& c) { return c.Cd_Cliente() != codigo; },
        [&](auto& c) { c.setCd_Cliente(codigo); }, [](C& c) { c.Consultar(true, false); });
}

// A payment, or a means of one, kept on the payment numbered `pagamento` in
// the user company; read with Consultar(true), reset when there is none.
template <class R>
void atualizarPeloPagamento(BOSistema* sistema, const char* classe, const char* procedimento, R& relacionado,
                            int32_t pagamento)
{
    atualizarNaEmpresa(
        sistema, classe, procedimento, relacionado, [&](const auto& vo) { return vo.Cd_Pagamento != pagamento; },
        [&](auto& vo) { vo.Cd_Pagamento = pagamento; }, [](R& r) { r.Consultar(true); });
}
