#include "CamposSequenciais.h"

#include "BOSequenciadorGeral.h"
#include "BOSistema.h"
#include "DALSequenciadorGeral.h"
#include "Erro.h"
#include "ObjetoDAL.h"
#include "ObjetoValor.h"
#include "VOSistema.h"

#include <limits>

namespace {

const QString linhaPessoa = QStringLiteral("Cd_Pessoa");

QString rotulo(const char* rotina)
{
    return QStringLiteral("BOModulo.") + QLatin1String(rotina);
}

// The counter row of a generated field.
QString linhaDoCampo(const QString& campo)
{
    static const QStringList pessoas = {QStringLiteral("Cd_Cliente"), QStringLiteral("Cd_Funcionario"),
                                        QStringLiteral("Cd_Fornecedor")};
    return pessoas.contains(campo, Qt::CaseInsensitive) ? linhaPessoa : campo;
}

// The routine's body with a sequencer of its own, inside the routine's
// bracket; the bracket is closed on every path before a failure goes on.
template <class F>
void naRotina(BOSistema& sistema, const char* rotina, F&& corpo)
{
    relancarComFonte("BOModulo", rotina, [&] {
        BOSequenciadorGeral sequenciador;
        sequenciador.setObBOSistema(&sistema);
        try {
            sistema.AbrirConexao(rotulo(rotina));
            corpo(sequenciador);
        } catch (...) {
            sistema.FecharConexao(rotulo(rotina));
            throw;
        }
        sistema.FecharConexao(rotulo(rotina));
    });
}

// Reads the row's counter into the record's property named as the row.
void atribuirDaLinha(BOSequenciadorGeral& sequenciador, ObjetoValor& vo, const QString& linha)
{
    VOSequenciadorGeral& contador = sequenciador.ObVO();
    contador.Nm_Atributo = linha;
    try {
        sequenciador.Consultar(false);
    } catch (const Erro& e) {
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            throw;
        contador.Nm_Atributo = linha;
        contador.No_Sequencial = 1;
        sequenciador.Incluir();
        sequenciador.Consultar(false);
    }
    vo.definir(contador.Nm_Atributo, Variant(contador.No_Sequencial));
}

// Checks the row (a missing one is an error) and its limit, then moves it on
// in the database itself: two stations incrementing from the same value both
// count, so the counter never falls back behind a code already handed out.
void incrementarLinha(BOSequenciadorGeral& sequenciador, const QString& linha)
{
    VOSequenciadorGeral& contador = sequenciador.ObVO();
    contador.Nm_Atributo = linha;
    sequenciador.Consultar(false);
    if (contador.No_Sequencial == std::numeric_limits<int32_t>::max())
        throw Erro(ErroNumero::Overflow, QStringLiteral("Estouro"));
    DALSequenciadorGeral contadorNoBanco;
    contadorNoBanco.setObVOSistema(&sequenciador.ObBOSistema()->ObVO());
    contadorNoBanco.ObVO().Nm_Atributo = linha;
    contadorNoBanco.Incrementar();
}

// Moves the row on and reads the value it held, inside one transaction: the
// update locks the row until the commit, so two stations never read the same
// value.
void reservarLinha(BOSistema& sistema, BOSequenciadorGeral& sequenciador, ObjetoValor& vo, const QString& linha)
{
    const QString rotulo = QStringLiteral("BOModulo.reservarValorCompoSequencialPessoa");
    VOSistema& registro = sistema.ObVO();
    registro.IniciarTransacao(rotulo);
    try {
        DALSequenciadorGeral contadorNoBanco;
        contadorNoBanco.setObVOSistema(&registro);
        contadorNoBanco.ObVO().Nm_Atributo = linha;
        contadorNoBanco.Incrementar();
        VOSequenciadorGeral& contador = sequenciador.ObVO();
        contador.Nm_Atributo = linha;
        sequenciador.Consultar(false);
        registro.GravarTransacao(rotulo);
        vo.definir(linha, Variant(contador.No_Sequencial - 1));
    } catch (...) {
        registro.CancelarTransacao(rotulo);
        throw;
    }
}

}  // namespace

namespace BOModulo {

void atribuirValorComposSequencial(ObjetoDAL& dal, BOSistema& sistema)
{
    // A table without generated fields is left alone. The routine opened
    // nothing, so it releases nothing either: releasing its label would close
    // the bracket of this same routine one level up, which creates a missing
    // counter through the sequencer's own insert.
    if (!dal.temCampoSequencial())
        return;
    naRotina(sistema, "atribuirValorComposSequencial", [&](BOSequenciadorGeral& sequenciador) {
        for (const QString& campo : dal.nomeCamposSequencial())
            atribuirDaLinha(sequenciador, dal.ObVO(), linhaDoCampo(campo));
    });
}

void incrementarValorComposSequencial(ObjetoDAL& dal, BOSistema& sistema)
{
    if (!dal.temCampoSequencial())
        return;
    naRotina(sistema, "incrementarValorComposSequencial", [&](BOSequenciadorGeral& sequenciador) {
        for (const QString& campo : dal.nomeCamposSequencial())
            incrementarLinha(sequenciador, linhaDoCampo(campo));
    });
}

void atribuirValorCompoSequencialPessoa(ObjetoDAL& dal, BOSistema& sistema)
{
    naRotina(sistema, "atribuirValorCompoSequencialPessoa",
             [&](BOSequenciadorGeral& sequenciador) { atribuirDaLinha(sequenciador, dal.ObVO(), linhaPessoa); });
}

void reservarValorCompoSequencialPessoa(ObjetoDAL& dal, BOSistema& sistema)
{
    naRotina(sistema, "reservarValorCompoSequencialPessoa", [&](BOSequenciadorGeral& sequenciador) {
        atribuirDaLinha(sequenciador, dal.ObVO(), linhaPessoa);  // creates a missing row
        reservarLinha(sistema, sequenciador, dal.ObVO(), linhaPessoa);
    });
}

void incrementarValorComposSequencialPessoa(BOSistema& sistema)
{
    naRotina(sistema, "incrementarValorComposSequencialPessoa",
             [&](BOSequenciadorGeral& sequenciador) { incrementarLinha(sequenciador, linhaPessoa); });
}

}  // namespace BOModulo
