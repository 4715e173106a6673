#pragma once

#include "Catalogo.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class BOSistema;
namespace db {
class Connection;
class Recordset;
}

// Keeps the station database's schema in line with the programs: while the
// version stored in Parametro.No_VersaoBD is below the library's revision,
// runs the step registered for it and writes the next number, each stored
// version in a transaction of its own, then creates the catalogue's indexes
// the database lacks. A newer database is only reported (when asked). One
// instance serves one run.
class BPAtualizarBancoDeDados {
public:
    static constexpr int32_t Revisao = Catalogo::VersaoAtual;
    // The project's steps that bring tables to the catalogue, rebuilding
    // those that differ (ajustarAoCatalogo).
    static constexpr int32_t PrimeiroAjusteAoCatalogo = 502;
    static constexpr int32_t UltimoAjusteAoCatalogo = 510;

    virtual ~BPAtualizarBancoDeDados() = default;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema) { m_sistema = sistema; }

    // Failures are raised with the call chain in their source.
    void Atualizar(bool Ic_AvisarSeExistirNovaVersao);
    // The packaging transfers' stock-card unit values re-priced from costs,
    // with the progress window; a failing transfer is reported in a box and
    // passed over.
    void CorrigirPrecoDaTransferencia();

    // The label of a step's connection bracket and of its part of an error's
    // source: the class, "." and the step's name.
    static QString rotuloDoPasso(const char* passo);

protected:
    // The same run stopped once the stored version reaches `versao` (the
    // tests' way to a database at a version of their choice); the index pass
    // runs only when the run reached the revision.
    void atualizarAte(int32_t versao);
    // The step registered for a stored version; every other one has none.
    virtual void executarPasso(int32_t atual);

private:
    using Passo = void (BPAtualizarBancoDeDados::*)();
    struct PassoDaVersao {
        int32_t versao;
        Passo passo;
    };
    static const PassoDaVersao* passoConstruido(int32_t versao);

    void atualizar(bool avisar, int32_t alvo);
    // The stored version of the record set's current row; none when NULL.
    static std::optional<int32_t> versaoGravada(db::Recordset& versao);
    void lerVersao(db::Recordset& versao, bool travar = false);
    void iteracao(db::Recordset& versao, int32_t atual, bool& emTransacao);
    void atualizarUmaVersao(db::Recordset& versao, int32_t atual);
    void despachar(int32_t atual);
    void chavesEstrangeiras(bool ligadas);
    void comTempoDeUmaVersao(const std::function<void(db::Connection&)>& corpo);
    void criarIndicesAusentes();
    void conferirObjetosDoAdministrador();
    void acertarChaves();

    // The steps, each run by the driver for the stored version before it
    // (processes/atualizacao/).
    void AtualizarVersao19();
    void AtualizarVersao21();
    void AtualizarVersao26();
    void AtualizarVersao38();
    void AtualizarVersao40();
    void AtualizarVersao44();
    void AtualizarVersao45();
    void AtualizarVersao46();
    void AtualizarVersao48();
    void AtualizarVersao49();
    void AtualizarVersao52();
    void AtualizarVersao53();
    void AtualizarVersao56();
    void AtualizarVersao57();
    void AtualizarVersao60();
    void AtualizarVersao66();
    void AtualizarVersao67();
    void AtualizarVersao70();
    void AtualizarVersao71();
    void AtualizarVersao73();
    void AtualizarVersao74();
    void AtualizarVersao76();
    void AtualizarVersao86();
    void AtualizarVersao89();
    void AtualizarVersao92();
    void AtualizarVersao94();
    void AtualizarVersao97();
    void AtualizarVersao106();
    void AtualizarVersao107();
    void AtualizarVersao108();
    void AtualizarVersao111();
    void AtualizarVersao115();
    void AtualizarVersao117();
    void AtualizarVersao120();
    void AtualizarVersao121();
    void AtualizarVersao124();
    void AtualizarVersao125();
    void AtualizarVersao131();
    void AtualizarVersao133();
    void AtualizarVersao142();
    void AtualizarVersao147();
    void AtualizarVersao148();
    void AtualizarVersao149();
    void AtualizarVersao151();
    void AtualizarVersao157();
    void AtualizarVersao158();
    void AtualizarVersao160();
    void AtualizarVersao162();
    void AtualizarVersao164();
    void AtualizarVersao169();
    void AtualizarVersao170();
    void AtualizarVersao174();
    void AtualizarVersao177();
    void AtualizarVersao179();
    void AtualizarVersao180();
    void AtualizarVersao186();
    void AtualizarVersao192();
    void AtualizarVersao200();
    void AtualizarVersao206();
    void AtualizarVersao207();
    void AtualizarVersao210();
    void AtualizarVersao212();
    void AtualizarVersao216();
    void AtualizarVersao217();
    void AtualizarVersao225();
    void AtualizarVersao229();
    void AtualizarVersao240();
    void AtualizarVersao244();
    void AtualizarVersao245();
    void AtualizarVersao255();
    void AtualizarVersao256();
    void AtualizarVersao259();
    void AtualizarVersao266();
    void AtualizarVersao272();
    void AtualizarVersao275();
    void AtualizarVersao277();
    void AtualizarVersao278();
    void AtualizarVersao286();
    void AtualizarVersao295();
    void AtualizarVersao297();
    void AtualizarVersao308();
    void AtualizarVersao312();
    void AtualizarVersao317();
    void AtualizarVersao318();
    void AtualizarVersao321();
    void AtualizarVersao324();
    void AtualizarVersao328();
    void AtualizarVersao331();
    void AtualizarVersao354();
    void AtualizarVersao356();
    void AtualizarVersao361();
    void AtualizarVersao366();
    void AtualizarVersao373();
    void AtualizarVersao374();
    void AtualizarVersao377();
    void AtualizarVersao379();
    void AtualizarVersao383();
    void AtualizarVersao384();
    void AtualizarVersao387();
    void AtualizarVersao389();
    void AtualizarVersao395();
    void AtualizarVersao398();
    void AtualizarVersao401();
    void AtualizarVersao403();
    void AtualizarVersao404();
    void AtualizarVersao415();
    void AtualizarVersao417();
    void AtualizarVersao423();
    void AtualizarVersao424();
    void AtualizarVersao429();
    void AtualizarVersao431();
    void AtualizarVersao433();
    void AtualizarVersao436();
    void AtualizarVersao437();
    void AtualizarVersao438();
    void AtualizarVersao440();
    void AtualizarVersao441();
    void AtualizarVersao445();
    void AtualizarVersao451();
    void AtualizarVersao453();
    void AtualizarVersao459();
    void AtualizarVersao462();
    void AtualizarVersao463();
    void AtualizarVersao464();
    void AtualizarVersao465();
    void AtualizarVersao466();
    void AtualizarVersao467();
    void AtualizarVersao468();
    void AtualizarVersao469();
    void AtualizarVersao470();
    void AtualizarVersao471();
    void AtualizarVersao473();
    void AtualizarVersao475();
    void AtualizarVersao476();
    void AtualizarVersao477();
    void AtualizarVersao500();
    // The project's own, which bring a database to the catalogue.
    void AtualizarVersao502();
    void AtualizarVersao503();
    void AtualizarVersao504();
    void AtualizarVersao505();
    void AtualizarVersao506();
    void AtualizarVersao507();
    void AtualizarVersao508();
    void AtualizarVersao509();
    void AtualizarVersao510();
    void AtualizarVersao511();
    void AtualizarVersao512();
    void AtualizarVersao513();
    void AtualizarVersao514();

    BOSistema* m_sistema = nullptr;
};
