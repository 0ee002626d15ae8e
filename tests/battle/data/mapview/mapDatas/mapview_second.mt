<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>2_0=2:2_8=3:1_4=1</GridType>
  <sceneObject>0_4=1:4_4=1</sceneObject>
  <roadPath>2_0=2_8,3_8,3_7,3_6,3_5,3_4,3_3,3_2,3_1,3_0,2_0</roadPath>
  <gridBlock>well=200,500,mapview_well.png</gridBlock>
  <backgroundImg>mapview_bg_d.png,mapview_bg_e.png</backgroundImg>
</mapData>
