#pragma once

#include <QString>
#include <cstdint>
#include <exception>

// A numbered error as the whole system raises and re-raises it: number,
// description, source (the call chain), help file and help context.
class Erro : public std::exception {
public:
    Erro() = default;
    Erro(int32_t numero, QString descricao, QString fonte = {},
         QString arquivoAjuda = {}, int32_t contextoAjuda = 0);

    int32_t numero() const { return m_numero; }
    const QString& descricao() const { return m_descricao; }
    const QString& fonte() const { return m_fonte; }
    const QString& arquivoAjuda() const { return m_arquivoAjuda; }
    int32_t contextoAjuda() const { return m_contextoAjuda; }

    void setDescricao(const QString& d);
    void setFonte(const QString& f) { m_fonte = f; }
    // Appends the caller's place to the chain exactly as given.
    void acrescentarFonte(const QString& texto) { m_fonte += texto; }

    const char* what() const noexcept override { return m_what.constData(); }

    // The error being handled inside a catch block, whatever was thrown.
    static Erro atual();
    // One of the runtime's own errors (overflow, type mismatch, ...) with the
    // runtime's standard text.
    static Erro doRuntime(int32_t numero, QString fonte = {});

private:
    int32_t m_numero = 0;
    QString m_descricao;
    QString m_fonte;
    QString m_arquivoAjuda;
    int32_t m_contextoAjuda = 0;
    QByteArray m_what;
};

// Error numbers the runtime and the database interface raise and the
// handlers tell apart.
namespace ErroNumero {
constexpr int32_t hr(uint32_t v) { return static_cast<int32_t>(v); }

constexpr int32_t ArgumentoInvalido = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t SemMemoria = 7;
constexpr int32_t IndiceForaDoIntervalo = 9;
constexpr int32_t DivisaoPorZero = 11;
constexpr int32_t TipoIncompativel = 13;
constexpr int32_t ArquivoNaoEncontrado = 53;
constexpr int32_t ArquivoJaExiste = 58;
constexpr int32_t PermissaoNegada = 70;
constexpr int32_t AcessoAoCaminho = 75;
constexpr int32_t CaminhoNaoEncontrado = 76;
constexpr int32_t ObjetoNaoDefinido = 91;
constexpr int32_t UsoInvalidoDeNull = 94;
constexpr int32_t FormatoDeArquivoInvalido = 321;
constexpr int32_t PropriedadeInexistente = 438;
constexpr int32_t ErroDeAutomacao = 440;
constexpr int32_t PropriedadeSemLet = 451;
constexpr int32_t ChaveJaAssociada = 457;

constexpr int32_t SemRegistroAtual = 3021;
constexpr int32_t TransacaoEmAndamento = 3246;
constexpr int32_t CampoInexistente = 3265;
constexpr int32_t ObjetoFechado = 3704;
constexpr int32_t ObjetoAberto = 3705;
constexpr int32_t ConexaoInvalida = 3709;

constexpr int32_t FalhaGenerica = hr(0x80004005);      // E_FAIL
constexpr int32_t ViolacaoIntegridade = hr(0x80040E2F);
constexpr int32_t FalhaLogin = hr(0x80040E4D);

constexpr int32_t ChaveNaoInformada = hr(0x80040201);
constexpr int32_t RegistroNaoEncontrado = hr(0x80040202);
constexpr int32_t RegraDeNegocio = hr(0x80040660);
constexpr int32_t Validacao = hr(0x80040661);
constexpr int32_t VendaNaoLiberadaAoCliente = hr(0x80040269);
constexpr int32_t VendaNaoLiberadaAoVeiculo = hr(0x8004026A);
constexpr int32_t EstoqueInsuficiente = hr(0x800402CA);
constexpr int32_t InscricaoEstadualInconsistente = hr(0x8004032E);
}  // namespace ErroNumero

// Runs a member's body; any failure is raised again with
// " -> " + classe + "." + membro + ", " appended to its source (the inline
// form the libraries use where they re-raise at once).
template <class F>
auto relancarComFonte(const char* classe, const char* membro, F&& corpo) -> decltype(corpo())
{
    try {
        return corpo();
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" -> %1.%2, ").arg(QLatin1String(classe), QLatin1String(membro)));
        throw e;
    }
}

// Runs one step of a routine that must reach its end whatever fails (the
// error log writers): whatever the step raises is dropped.
template <class F>
void semPropagarFalha(F&& passo)
{
    try {
        passo();
    } catch (...) {
    }
}
