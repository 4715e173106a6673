/*
 * Deletes a commitment together with its items and reads those items back with their product
 * names. Both members work by the key held in the record. Excluir checks that the key is whole,
 * then runs the two deletes inside a TransacaoAberta that gravar closes.
 */
#include "DALEmpenho.h"

#include "DALModulo.h"
#include "DialetoSql.h"
#include "LinhasSql.h"
#include "PontoDeParada.h"
#include "Recordset.h"
#include "TransacaoAberta.h"

DALEmpenho::DALEmpenho() : DAL("DALEmpenho", "Empenho", {{{"Cd_PessoaUsuaria", "Cd_Cliente", "Id_Empenho"}}}) {}

QString DALEmpenho::origemDaInclusao() const
{
    return QStringLiteral(
        "Select * From Empenho Where Cd_PessoaUsuaria = 0 and Cd_Cliente = 0 and Id_Empenho = ''");
}

void DALEmpenho::Excluir()
{
    protegido("Excluir", [&] {
        const QStringList* chave = chaveInformada(UsoExcluir);
        // An incomplete key resets the record and is refused before a transaction is opened.
        // recusar has to leave by an exception, since chave is dereferenced below.
        if (!chave) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        // Without a caller's transaction a failure or a kill between the two
        // deletes would leave the commitment without its items.
        TransacaoAberta transacao(ObVOSistema(), QStringLiteral("DALEmpenho.Excluir"));
        // The commitment's own key, without an item number, is the condition here, so one
        // statement removes all its items.
        executar(DALModulo::sqlDelete(ObVOSistema(), QStringLiteral("ItemEmpenho"), ObVO(), *chave));
        PontoDeParada::aqui(pontoItensExcluidos);
        executar(DALModulo::sqlDelete(ObVOSistema(), tabela(), ObVO(), *chave));
        transacao.gravar();
    });
}

db::Recordset DALEmpenho::rsItens()
{
    return protegido("rsItens", [&] {
        // The identifier is text and goes in through dialeto().text; the two numbers need no
        // quoting.
        return abrirDesligada(LinhasSql::comCR({QStringLiteral("SELECT   A.*,"),
                                                QStringLiteral("         B.Nm_Produto"),
                                                QStringLiteral("FROM     ItemEmpenho A"),
                                                QStringLiteral("         INNER JOIN Produto B On A.Cd_Produto = B.Cd_Produto"),
                                                QStringLiteral("WHERE    A.Cd_PessoaUsuaria = %1").arg(ObVO().Cd_PessoaUsuaria),
                                                QStringLiteral("         And A.Cd_Cliente = %1").arg(ObVO().Cd_Cliente),
                                                QStringLiteral("         And A.Id_Empenho = %1")
                                                    .arg(dialeto().text(ObVO().Id_Empenho))})
                              + QStringLiteral("ORDER BY A.No_Item"));
    });
}
