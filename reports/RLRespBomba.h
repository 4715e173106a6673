#pragma once

#include "RelatorioBase.h"

class BOCaixa;
class BOEmpresaUsuaria;
class BOFuncionario;

// The nozzles a cashier took over in one shift, with their totaliser
// readings at closing and at opening and the litres sold.
class RLRespBomba : public RelatorioBase {
public:
    RLRespBomba();

    void RelatorioResponsabilidades(BOSistema& ObBOSistema, BOEmpresaUsuaria& ObBOEmpresaUsuaria,
                                    BOFuncionario& ObBOFuncionario, BOCaixa& ObBOCaixa);

protected:
    RLRespBomba(QString classe, bool comFonte);

private:
    bool m_comFonte;
};
