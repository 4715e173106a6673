/*
 * Gives reconciliation tables their own key handling, since the third key column is a moment and
 * not a code. Reading and deleting both build their WHERE through ondeDaChave, so they address the
 * same row.
 */
#include "DALConciliacaoBase.h"

#include "DALModulo.h"
#include "Erro.h"
#include "ObjetoValor.h"
#include "Recordset.h"
#include "Variant.h"

void DALConciliacaoBase::Excluir()
{
    protegido("Excluir", [&] {
        const QStringList* chave = chaveInformada(UsoExcluir);
        if (!chave) {
            // The record is reset before the refusal, so the caller cannot read its old values
            // afterwards.
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        executar(QStringLiteral("DELETE FROM %1\r%2").arg(tabela(), ondeDaChave(*chave)));
    });
}

db::Recordset DALConciliacaoBase::abrirPelaChave(const QString& tabela, const QStringList& chave,
                                                 const QString& fim) const
{
    // The WHERE text ends with a line break, so the ending can be appended directly.
    return abrir(QStringLiteral("SELECT   *\rFROM     %1\r%2").arg(tabela, ondeDaChave(chave)) + fim);
}

QString DALConciliacaoBase::origemDaInclusao() const
{
    return QStringLiteral("Select * From %1 Where 1 = 0").arg(tabela());
}

QString DALConciliacaoBase::momento() const
{
    Variant valor;
    DALModulo::pegarValorCampoEmVO(ObVO(), QStringLiteral("Dt_Conciliacao"), valor);
    return DALModulo::DateComHoraToSql(valor.paraData());
}

// The first two columns are taken by position and read as whole numbers, while the moment's column
// name is fixed; a key declared in another order would compare the wrong values.
QString DALConciliacaoBase::ondeDaChave(const QStringList& chave) const
{
    Variant empresa;
    Variant codigo;
    DALModulo::pegarValorCampoEmVO(ObVO(), chave[0], empresa);
    DALModulo::pegarValorCampoEmVO(ObVO(), chave[1], codigo);
    return QStringLiteral("WHERE    %1 = %2\r         And %3 = %4\r         And Dt_Conciliacao = %5\r")
        .arg(chave[0])
        .arg(empresa.paraLong())
        .arg(chave[1])
        .arg(codigo.paraLong())
        .arg(momento());
}
